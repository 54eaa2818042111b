#pragma once

#include <memory>

// What every script list of one generation shares (a Lua interpreter, with
// its plug-in's classes bound and its helpers loaded): made at the first
// list that asks and let go when the generation ends, so the cost is paid
// once per generation, not once per list. Outside a generation each list
// makes one of its own, which ends with it.
template <class T> class CZoltGenerationShared {
public:
    // While one lives, Use hands out the generation's T. Scopes may nest
    // (a generation run from within another's steps); the outermost lets go.
    class Scope {
    public:
        explicit Scope(CZoltGenerationShared& shared) : m_shared(shared) { ++m_shared.m_depth; }
        ~Scope() {
            if (--m_shared.m_depth == 0)
                m_shared.m_held.reset();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CZoltGenerationShared& m_shared;
    };

    // The generation's T while a Scope lives, else own: made by make() when
    // still empty. Null when make gave none.
    template <class Make> T* Use(std::unique_ptr<T>& own, Make&& make) {
        std::unique_ptr<T>& held = InGeneration() ? m_held : own;
        if (!held)
            held = make();
        return held.get();
    }

    bool InGeneration() const { return m_depth > 0; }

private:
    int m_depth = 0;
    std::unique_ptr<T> m_held;
};
