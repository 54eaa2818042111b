/* Exports one function that returns 1, visible even if symbols are hidden by default. */
__attribute__((visibility("default"))) int KuvoVersionFixture(void) {
    return 1;
}
