/*
 * Keeps hotkey registrations in memory and lets a test press the key through OnHotKey.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/hotkey_system.h"

namespace sonavel {

class FakeHotkeySystem final : public HotkeySystem {
public:
    Atom GlobalAddAtom(std::string_view name) override {
        // The first name gets 100, the next new one 101; a known name keeps its atom.
        return atoms.emplace(name, 100 + atoms.size()).first->second;
    }

    bool RegisterHotKey(Atom id, int virtualKey) override {
        if (heldByOthers.contains(virtualKey)) return false;
        registered.emplace(id, virtualKey);
        return true;
    }

    void UnregisterHotKey(Atom id) override {
        // Noted even if nothing is registered under the id; the erase then removes all keys under
        // it.
        released.push_back(id);
        registered.erase(id);
    }

    // The user presses the registered key.
    void Press() {
        if (!registered.empty()) OnHotKey();
    }

    std::set<int> heldByOthers;
    std::map<std::string, Atom> atoms;
    std::multimap<Atom, int> registered;
    std::vector<Atom> released;
};

}  // namespace sonavel
