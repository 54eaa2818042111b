// A language library of the tiny plug-ins: loading it is all the tests ask of it.
extern "C" __attribute__((visibility("default"))) int TinyLanguageId() {
    return 1033;
}
