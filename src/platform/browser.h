#pragma once

#include <functional>
#include <stop_token>
#include <string>

namespace glyphspin {

/// Waits, off the game's thread, for the program that took an address to say whether the page could be shown.
/// It gives up waiting, and counts the page as shown, when asked to stop or when the program outstays a few
/// seconds: an opener that has found a browser may stay for as long as the browser does.
using BrowserVerdict = std::function<bool(const std::stop_token&)>;

/// Runs `program` with the address as its one argument, through no shell. The verdict must be asked for once,
/// since it also collects the program's exit.
BrowserVerdict startOpener(std::string program, std::string address);

}  // namespace glyphspin
