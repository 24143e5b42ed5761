/*
 * Does the part of the maps' arithmetic that goes beyond sums and products: turning, bounding a
 * turned box and undoing a map.
 */
#include "platform/geometry.h"

#include <numbers>

namespace glyphspin {

Transform Transform::rotation(float degrees) {
    if (degrees == 0) return {};
    const double radians = degrees * std::numbers::pi / 180;
    auto cosine = static_cast<float>(std::cos(radians));
    auto sine = static_cast<float>(std::sin(radians));
    // A computed cosine of 90 degrees misses zero by a hair; rounding makes upright boxes stay
    // upright.
    if (std::fmod(degrees, 90.0F) == 0) {
        cosine = std::round(cosine);
        sine = std::round(sine);
    }
    return {cosine, sine, -sine, cosine, 0, 0};
}

Box Transform::operator()(Box box) const {
    const Size size{std::abs(a) * box.width + std::abs(c) * box.height,
                    std::abs(b) * box.width + std::abs(d) * box.height};
    return Box::around((*this)(box.centre()), size);
}

Transform Transform::inverse() const {
    // A flattening map has no inverse; it gets the zero map instead of a division by zero.
    if (!invertible()) return scaling(0, 0);
    const float determinant = a * d - b * c;
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    return linear * translation({-tx, -ty});
}

}  // namespace glyphspin
