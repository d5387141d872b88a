#pragma once

class QWidget;

namespace sonavel {

// The window that a dialog belongs to; ports only pass it on.
using WindowHandle = QWidget*;

// Base of every port: an object with an identity, used through its abstract class.
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;
};

}  // namespace sonavel
