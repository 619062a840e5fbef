// The PC keyboard as the window reads it: by the physical key, whatever the layout, as
// the US keyboard names it. The letter rows give their virtual-key codes: letters and the
// space bar their own code, the four punctuation keys their OEM codes.

const usRows = ['QWERTYUIOP[', 'ASDFGHJKL;', 'ZXCVBNM,.', ' '];

const punctuationCodes: Record<string, [string, number]> = {
  '[': ['BracketLeft', 0xdb],
  ';': ['Semicolon', 0xba],
  ',': ['Comma', 0xbc],
  '.': ['Period', 0xbe],
  ' ': ['Space', 0x20],
};

/// KeyboardEvent.code to virtual-key code, for the keys that can strike a cap.
export const virtualKeyOfCode: ReadonlyMap<string, number> = (() => {
  const map = new Map<string, number>();
  for (const row of usRows) {
    for (const key of row) {
      const punctuation = punctuationCodes[key];
      if (punctuation) map.set(punctuation[0], punctuation[1]);
      else map.set(`Key${key}`, key.charCodeAt(0));
    }
  }
  return map;
})();

/// The physical key's name (its KeyboardEvent.code) for a virtual-key code.
export function codeOfVirtualKey(vk: number): string | undefined {
  for (const [code, key] of virtualKeyOfCode) if (key === vk) return code;
  return undefined;
}
