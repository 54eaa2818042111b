#pragma once

#include <string>
#include <vector>

// The log of the host and the plug-ins. Its window exists only while a
// project is open; lines sent while it has none are dropped.
class IOutputPane {
public:
    virtual ~IOutputPane() = default;
    virtual bool HasWindow() const = 0;
    // Appends the text as a new line (code page 932).
    virtual void AppendLine(const std::string& text) = 0;
    virtual void Clear() = 0;
};

// The pane without a screen: the lines are kept in memory.
class CLogOutputPane : public IOutputPane {
public:
    void Create() { m_created = true; }
    void Destroy() {
        m_created = false;
        m_lines.clear();
    }

    bool HasWindow() const override { return m_created; }
    void AppendLine(const std::string& text) override {
        if (m_created)
            m_lines.push_back(text);
    }
    void Clear() override { m_lines.clear(); }

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    bool m_created = false;
    std::vector<std::string> m_lines;
};
