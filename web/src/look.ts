// The colours and inner measures of the machine's face as the window draws them under a
// light palette (its reel look, cap pictures, tape and counters).

export const reelLook = {
  positionBackground: '#a7a5a5',
  settingsBackground: '#6b6969',
  centreWindow: '#dcdcdc',
  window: '#c5c3c3',
  letter: '#000000',
  typeLetter: '#ff0000',
  pinFill: '#bbb9b9',
  pinOutline: '#9d9b9b',
  equalShifts: '#ffffff',
  unequalShifts: '#ff0000',
  rows: 7,
  windowWidth: 24,
  pinLeft: 23,
  pinWidth: 13,
  pinHeight: 14,
  upDownLeft: 38,
  bevel: 2,
};

export const capLook = {
  whiteFace: '#ffffff',
  lightCyanFace: '#ccffff',
  leftLegend: '#00ccff',
  rightLegend: '#ff0000',
  shiftKeyLegend: '#000000',
  spaceBar: '#4c4c4c',
};

export const counterLook = { background: '#000000', ink: '#ffffff', frame: '#ff0000' };
