#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>

#include "../double_click.h"

// The settings an X11 desktop publishes to every program in the XSettings property of its
// settings manager: a byte order, a serial, and named integers, strings and colours.
// A colour's four channels in the order they were written: managers disagree about that order.
using TXSettingColor = std::array<std::uint16_t, 4>;
using TXSettingValue = std::variant<std::int32_t, std::string, TXSettingColor>;
using TXSettings = std::map<std::string, TXSettingValue>;

// Reads the property's bytes. Throws std::runtime_error naming what is wrong and at which byte
// when they are cut short, claim more than they hold, or hold what no setting can be.
TXSettings ParseXSettings(std::span<const unsigned char> bytes);

// The double-click limits the desktop set, the conventional ones where it sets none. Throws
// std::runtime_error for a limit that is not a number or is out of range.
TDoubleClickLimits DoubleClickLimitsOf(const TXSettings& settings);
