/*
 * Links each component into its owner's list when made and out of it when freed, so either may go
 * first.
 */
#include "component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_ != nullptr) {
        owner_->components_.push_back(this);
    }
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_ != nullptr) {
        std::erase(owner_->components_, this);
    }
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        // Cleared so that the destructor leaves this list alone.
        last->owner_ = nullptr;
        delete last;
    }
}
