/* Exports a function whose callee is declared but not defined here. */
int KuvoFixtureMissing(void);

__attribute__((visibility("default"))) int KuvoFixtureCallsMissing(void) {
    return KuvoFixtureMissing();
}
