#pragma once

#include <memory>

#include "drive/simulator.h"

namespace glyphspin {
class App;
}

namespace glyphspin::drive {

/// The whole real game, just launched, to be played by touch alone.
class Driver : public Simulator {
public:
    explicit Driver(const Options& options);
    ~Driver();

private:
    std::unique_ptr<App> app_;
};

}  // namespace glyphspin::drive
