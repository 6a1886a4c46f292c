// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text that the application error box shows for an exception's message.
#pragma once

#include <string>
#include <string_view>

namespace zemlix::calc {

// A message whose last byte is above the full stop (a letter, a digit, "?",
// ":" ...) gets a full stop appended; one that ends in ".", "!", ")", "-",
// "," or a blank does not; an empty message stays empty.
std::string errorBoxText(std::string_view message);

// What errorBoxText puts behind the message: "." or nothing. For a caller
// that writes the message where it goes without a copy of its own.
std::string_view errorBoxEnding(std::string_view message);

}  // namespace zemlix::calc
