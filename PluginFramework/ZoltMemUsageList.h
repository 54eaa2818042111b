#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A RAM usage report: named byte counts. Plug-ins keep one each; the host
// merges them by name.
class CZoltMemUsageList {
public:
    struct Item {
        Item() = default;
        Item(std::string n, uint32_t s) : name(std::move(n)), size(s) {}
        virtual ~Item() = default;
        Item(const Item&) = default;
        Item& operator=(const Item&) = default;

        std::string name;
        uint32_t size = 0;
    };

    std::vector<Item> items;
};
