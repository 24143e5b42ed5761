#pragma once

#include <memory>

namespace glyphspin {

/// Points at a display object until that object is removed, and at nothing from then on. A plain
/// reference is enough for anything that lives as long as its holder.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), life_(object.life()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !life_.expired(); }

    /// Removes the object, if it is still there.
    void remove() const {
        if (T* object = get()) object->remove();
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace glyphspin
