#pragma once

#include <memory>

namespace glyphspin::artgen {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// A C library's handle, with the function that lets go of it.
template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;

}  // namespace glyphspin::artgen
