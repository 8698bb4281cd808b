#pragma once

#include <string_view>

// The root of everything a window description can name. Each class says its own name, so a
// message about a wrong kind of control can say which kinds were involved.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static constexpr std::string_view StaticClassName = "TObject";
    virtual std::string_view ClassName() const { return StaticClassName; }
};
