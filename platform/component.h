#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A named object that may own others: whatever a component owns is freed with it, the last
// made first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    static constexpr std::string_view StaticClassName = "TComponent";
    std::string_view ClassName() const override { return StaticClassName; }

    std::string Name;

    TComponent* Owner() const { return owner_; }
    // The components this one owns, in the order they were made.
    std::span<TComponent* const> Components() const { return components_; }

protected:
    // Frees the owned components now. A class whose members its components use calls this in
    // its own destructor, before those members go.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};
