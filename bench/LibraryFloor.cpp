// The floor of a start: a program that loads the shared libraries a run maps,
// in the order given (bench/startup.sh passes those of a headless run, in the
// order the loader ran their initialisers), each bound at once as the program
// binds its plug-ins, and does nothing else. Loaded into the global scope: a
// library whose symbols come from one loaded before it without being named
// as needed (lfs from Lua) finds them as in the run. What a run costs above
// this is its own work.
//   LibraryFloor LIBRARY...
// It prints the number of libraries loaded; a library that cannot be loaded
// ends it with status 1.

#include <cstdio>
#include <dlfcn.h>

int main(int argc, char** argv) {
    int loaded = 0;
    for (int i = 1; i < argc; ++i) {
        if (!dlopen(argv[i], RTLD_NOW | RTLD_GLOBAL)) {
            std::fprintf(stderr, "LibraryFloor: %s\n", dlerror());
            return 1;
        }
        ++loaded;
    }
    std::printf("%d libraries loaded\n", loaded);
    return 0;
}
