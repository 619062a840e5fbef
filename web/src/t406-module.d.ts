declare module 't406-module' {
  const createT406: () => Promise<import('./module').T406Module>;
  export default createT406;
}
