// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_decimal_separator.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace zemlix::platform {
namespace {

// Sets the three locale variables for one test and restores them after.
class LocaleEnvironment : public ::testing::Test {
protected:
    // Runs after a failed test too. The entries are restored in the order they were saved, so a
    // test calls set() only once: a second call would save the first call's values, and those
    // would be put back last.
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
    }
    void set(const char* lcAll, const char* lcNumeric, const char* lang) {
        const std::pair<const char*, const char*> variables[] = {
            {"LC_ALL", lcAll}, {"LC_NUMERIC", lcNumeric}, {"LANG", lang}};
        for (const auto& [name, value] : variables) {
            // The old value is saved before the change, for all three variables. A test may
            // therefore change any of them directly later on, and it is still restored. A null
            // argument removes the variable, while an empty string sets it to an empty value.
            saved_.emplace_back(name, qgetenv(name));
            if (value == nullptr) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
    }

private:
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(LocaleEnvironment, RussianLocaleGivesTheComma) {
    set("ru_RU.UTF-8", nullptr, nullptr);
    EXPECT_EQ(systemDecimalSeparator().utf8(), ",");
}

TEST_F(LocaleEnvironment, LcAllComesBeforeLcNumericAndLang) {
    set("C", "ru_RU.UTF-8", "de_DE.UTF-8");
    // Both other variables name locales with a comma, so the full stop can only come from LC_ALL.
    EXPECT_EQ(systemDecimalSeparator().utf8(), ".");
}

TEST_F(LocaleEnvironment, LcNumericComesBeforeLang) {
    set(nullptr, "de_DE.UTF-8", "en_US.UTF-8");
    EXPECT_EQ(systemDecimalSeparator().utf8(), ",");
}

TEST_F(LocaleEnvironment, LangAlone) {
    set("", "", "en_GB.UTF-8");
    EXPECT_EQ(systemDecimalSeparator().utf8(), ".");
}

TEST_F(LocaleEnvironment, FullStopWhenNothingIsSetOrTheNameIsUnknown) {
    set(nullptr, nullptr, nullptr);
    EXPECT_EQ(systemDecimalSeparator().utf8(), ".");
    qputenv("LANG", "@@@");
    EXPECT_EQ(systemDecimalSeparator().utf8(), ".");
}

TEST_F(LocaleEnvironment, ReadAfreshAtEveryCall) {
    set("en_US.UTF-8", nullptr, nullptr);
    EXPECT_EQ(systemDecimalSeparator().utf8(), ".");
    // The variable changes while the program runs; a separator remembered from the first call
    // would still be the full stop.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(systemDecimalSeparator().utf8(), ",");
}

}  // namespace
}  // namespace zemlix::platform
