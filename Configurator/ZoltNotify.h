#pragma once

#include <vector>

// A small observer pair: navigation panes tell the frame before their
// selection changes.
class CZoltNotifyListener {
public:
    virtual ~CZoltNotifyListener() = default;
    virtual void OnNotify(int code) = 0;
};

class CZoltNotifySubject {
public:
    virtual ~CZoltNotifySubject() = default;
    virtual void Notify(int code) {
        for (CZoltNotifyListener* listener : m_listeners)
            listener->OnNotify(code);
    }
    void Attach(CZoltNotifyListener* listener) { m_listeners.push_back(listener); }

private:
    std::vector<CZoltNotifyListener*> m_listeners; // not owned
};
