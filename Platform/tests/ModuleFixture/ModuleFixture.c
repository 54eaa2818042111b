/* Exports one function with a fixed answer for lookups by name. */
__attribute__((visibility("default"))) int KuvoFixtureAnswer(void) {
    return 42;
}
