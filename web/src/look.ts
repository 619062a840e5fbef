// The inner measures of a reel's face as the window's reel view places its children; the
// colours come with the module's facts, from the window's own tables.

export const reelLook = {
  rows: 7,
  windowWidth: 24,
  pinLeft: 23,
  pinWidth: 13,
  pinHeight: 14,
  upDownLeft: 38,
  bevel: 2,
};
