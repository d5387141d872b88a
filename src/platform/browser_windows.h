#pragma once

#include <memory>
#include <string>

#include "platform/port.h"

namespace sonavel {

// One window (tab) of the browser. Every call asks the live page afresh, blocks without
// dispatching events, and throws when the value cannot be read.
class WebBrowser : public Port {
public:
    // The number of frames of the top document, inline frames included.
    virtual int FrameCount() = 0;

    // The top document's address.
    virtual std::string Url() = 0;

    // The inner HTML of the top document's body.
    virtual std::string BodyHtml() = 0;

    // The same for frame `index`, counted from 0. A frame of another site refuses.
    virtual std::string FrameBodyHtml(int index) = 0;
};

// The browser's windows; the last one has the keyboard focus, or else was used last.
class ShellWindows : public Port {
public:
    // How many there are now.
    virtual int Count() = 0;

    // Null when there is no such window.
    virtual std::unique_ptr<WebBrowser> Item(int index) = 0;
};

class BrowserWindows : public Port {
public:
    // Whether a browser with at least one window is running.
    virtual bool AnyWindowExists() = 0;

    // Throws when the collection cannot be made. No browser has to be running yet.
    virtual std::unique_ptr<ShellWindows> CreateShellWindows() = 0;
};

}  // namespace sonavel
