#pragma once

// An index of entries by name, the entries kept by the caller in the order
// they came (a vector or a deque of them) and known by their place there,
// from 1. Open addressing over a power of two of slots, at most half of
// them used, each holding an entry's hash and place: the hundreds of names
// a header or a kept reading gives cost no node each, to make or to free.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// FNV-1a over a name's bytes, taken one at a time (a scanner can take them
// as it looks for the name's end), its bits mixed down: a slot is taken
// from the low ones.
struct CZoltNameHasher {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    void Add(char c) { hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull; }
    std::uint32_t Hash() const { return std::uint32_t(hash ^ (hash >> 32)); }
};

inline std::uint32_t ZoltNameHash(std::string_view name) {
    CZoltNameHasher hasher;
    for (const char c : name)
        hasher.Add(c);
    return hasher.Hash();
}

class CZoltNameIndex {
public:
    // The place of the entry named name (hash: ZoltNameHash(name)); 0 when
    // there is none. nameOf(place) gives an entry's name.
    template <class NameOf> std::uint32_t Find(std::string_view name, std::uint32_t hash, const NameOf& nameOf) const {
        if (m_slots.empty())
            return 0;
        return m_slots[SlotOf(name, hash, nameOf)].place;
    }

    // Finds name as Find does, with room made for one entry more: the place
    // of its entry, or 0 and in slot where it goes. Put fills that slot once
    // the caller has added the entry, so that an entry that could not be
    // added leaves no slot behind; nothing may be put or reserved between.
    template <class NameOf>
    std::uint32_t Locate(std::string_view name, std::uint32_t hash, const NameOf& nameOf, std::size_t& slot) {
        Reserve(m_count + 1);
        slot = SlotOf(name, hash, nameOf);
        return m_slots[slot].place;
    }
    void Put(std::size_t slot, std::uint32_t hash, std::uint32_t place) {
        m_slots[slot] = {hash, place};
        ++m_count;
    }

    // Room for count entries in all, without growing again.
    void Reserve(std::size_t count) {
        if (count * 2 <= m_slots.size())
            return;
        std::size_t size = std::max<std::size_t>(64, m_slots.size());
        while (size < count * 2)
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot& moved : old) {
            if (moved.place == 0)
                continue;
            std::size_t i = moved.hash & mask;
            while (m_slots[i].place != 0)
                i = (i + 1) & mask;
            m_slots[i] = moved;
        }
    }

    void Clear() {
        m_slots.clear();
        m_count = 0;
    }
    std::size_t Count() const { return m_count; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = 0; // from 1; 0: empty
    };

    // The slot holding name, or the empty one where it would go.
    template <class NameOf> std::size_t SlotOf(std::string_view name, std::uint32_t hash, const NameOf& nameOf) const {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.place == 0 || (slot.hash == hash && nameOf(slot.place) == name))
                return i;
        }
    }

    std::vector<Slot> m_slots; // a power of two of them (or none), at most half used
    std::size_t m_count = 0;
};
