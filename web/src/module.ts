// What the machine's WebAssembly module offers the page. Records with many parts come
// across as JSON text.

export interface Place { x: number; y: number; w: number; h: number }
export interface Captioned { name: string; caption: string; place: Place }

export interface CapFact {
  name: string;
  tag: number;
  vk: number;
  upperLeft: string;
  upperRight: string;
  lowerLeft: string;
  lowerRightSmall: string;
  lowerRight: string;
  face: 'white' | 'lightCyan' | 'spaceBar';
  upper: 'quarters' | 'spanning' | 'slantedN';
  blackLegends: boolean;
  place: Place;
}

export interface SelectorFact { name: string; caption: string; place: Place; items: string[]; itemIndex: number; columns: number }

export interface Facts {
  caps: CapFact[];
  letters: string[];
  selectors: SelectorFact[];
  reels: Place[];
  reelNumbers: Captioned[];
  rotorPhase: Captioned;
  tape: Place;
  shape1: Place;
  groupCounter: Captioned;
  letterCounter: Captioned;
  counterHint: string;
  pageControl: Place;
  pageCaption: string;
  /// CSS colours of the reels' faces and the caps' pictures, by the window's names
  colours: Record<string, string>;
  /// where a reel's face places its children, as the window's reel view does
  reelFace: { rows: number; windowWidth: number; pinLeft: number; pinWidth: number; pinHeight: number;
    upDownLeft: number; upDownMargin: number; bevel: number };
  /// the three numbers the window's caption shows
  version: string;
}

export interface ReelState { position: number; type: number; maze: number; side: number; rim: number; shift: number; pins: number[] }

/// What a text would strike, and the window's words about what it cannot ("" for none).
export interface TextReading { keys: number; error: string; noCapQuestion: string; deadQuestion: string }

/// The selectors by their place in the layout table.
export const enum Selector { PrintingMode = 0, SpecialMode = 1, DeCodeMode = 2, Groups5Mode = 3, Mode30_10 = 4 }

export interface PageMachine {
  selector(which: Selector): number;
  setSelector(which: Selector, item: number): void;
  isLive(key: number): boolean;
  /// the text a live cap's stroke added to the tape; "" for a dead cap
  strike(key: number): string;
  /// JSON ReelState of reel 1..10
  reel(n: number): string;
  turnReel(n: number, position: number): void;
  setReelSetting(n: number, setting: number, value: number): void;
  rotorPhase(): void;
  resetCounters(): void;
  keyAtStart(): string;
  keyNow(): string;
  /// "" when the key was applied, else what is wrong with it
  applyKeyText(text: string): string;
  undoLabel(): string;
  undo(): boolean;
  /// JSON TextReading
  readText(text: string): string;
  /// strikes a text's keys, skipping what names no cap or a dead one; false when it is no UTF-8
  typeText(text: string): boolean;
  /// the key of that number in a key list (0: the one key of a sheet); "" or what is wrong
  applySheetKey(text: string, number: number): string;
  backToKeyStart(): void;
  clearTape(): void;
  /// the cap a typed character strikes when the PC keys go by letter, or -1
  capByLetter(codePoint: number): number;
  /// the PC key that strikes a cap, as its tooltip names it
  pcKeyOfCap(key: number, byLetter: boolean): string;
  tape(): string;
  groupCount(): string;
  letterCount(): string;
}

export interface KeySheet { error: string; isList: boolean; numbers: number[]; numbersText: string }

export interface T406Module {
  facts(): string;
  /// count keys as t406-cli --keygen lists them; seed "" draws from the browser's crypto source
  keyList(count: number, seed: string, series: number): string;
  /// JSON KeySheet
  readKeySheet(text: string): string;
  PageMachine: new () => PageMachine;
}
