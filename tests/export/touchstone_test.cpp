// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "touchstone.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_digits.h"
#include "ladder_cases.h"
#include "text_lines.h"

namespace zemlix::check {
namespace {

// Checks the text that writeTouchstone produces by reading it back and comparing it with
// scattering parameters worked out separately. touchstone gathers the written pieces into one
// string, parsed sorts its lines into comments, option line and rows of numbers, and fromRow turns
// a row into a matrix. expectedScattering supplies the reference from impedances and voltage
// division, without the ladder's own chain matrix. The header is compared as literal text, and its
// "R 50" has to agree with the kZ0 used in the reference.
constexpr double kZ0 = 50.0;

Complex elementImpedance(const Element& e, double mhz) {
    const double w = 2 * std::numbers::pi * mhz * 1e6;
    return e.part == Part::Inductor ? Complex(0, w * e.value) : Complex(0, -1 / (w * e.value));
}

Complex parallel(Complex a, Complex b) { return a * b / (a + b); }

// S11 and S21 of the elements driven from port 1, both ports terminated in
// Z0, by plain circuit analysis: the impedance seen right of every node,
// folded from the load back, then the voltage divided forwards from a
// source of 2 V behind Z0, which sends a wave of 1 into port 1.
std::pair<Complex, Complex> forwardWaves(const std::vector<Element>& elements, double mhz) {
    // Entry i is the impedance seen looking into element i with everything after it; the extra
    // last entry is the load. With one series element of j50 ohm the entries are 50+j50 and 50,
    // which gives S11 = j50 / (100+j50) = 0.2+j0.4 and S21 = 100 / (100+j50) = 0.8-j0.4.
    std::vector<Complex> rightOf(elements.size() + 1);
    rightOf[elements.size()] = kZ0;
    // The decrement sits in the condition, so the unsigned index runs from the last element down
    // to 0 without wrapping. With no elements the loop is skipped and port 1 sees the bare load.
    for (std::size_t i = elements.size(); i-- > 0;) {
        const Complex z = elementImpedance(elements[i], mhz);
        rightOf[i] = elements[i].placement == Placement::Series ? z + rightOf[i + 1]
                                                                : parallel(z, rightOf[i + 1]);
    }
    Complex v = 2.0 * rightOf[0] / (rightOf[0] + kZ0);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // A shunt element has the same voltage on both sides, so only series elements divide it.
        if (elements[i].placement == Placement::Series) {
            v *= rightOf[i + 1] / (rightOf[i + 1] + elementImpedance(elements[i], mhz));
        }
    }
    return {(rightOf[0] - kZ0) / (rightOf[0] + kZ0), v};
}

ScatteringMatrix expectedScattering(const Ladder& ladder, double mhz) {
    const auto [s11, s21] = forwardWaves(ladder.elements, mhz);
    // Driving port 2 of the ladder is the same as driving port 1 of the ladder turned round, so
    // the second call yields S22 first and then S12.
    const std::vector<Element> reversed(ladder.elements.rbegin(), ladder.elements.rend());
    const auto [s22, s12] = forwardWaves(reversed, mhz);
    return {s11, s21, s12, s22};
}

// A field that cannot be read records a failure but does not stop the parse; 0.0 stands in so that
// the remaining fields can be reported too.
double number(std::string_view text) {
    const std::optional<double> value = numbers::readPlainNumber(text);
    EXPECT_TRUE(value.has_value()) << "not a number: '" << text << "'";
    return value.value_or(0.0);
}

struct TouchstoneFile {
    std::vector<std::string> comments;
    std::string option;
    std::vector<std::vector<double>> rows;
};

TouchstoneFile parsed(const std::string& text) {
    TouchstoneFile file;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('!')) {
            file.comments.push_back(line);
        } else if (line.starts_with('#')) {
            file.option = line;
        } else {
            // Any line that is neither a comment nor the option becomes a row, even an empty one,
            // so stray output shows up in the row checks.
            std::istringstream fields(line);
            std::vector<double>& row = file.rows.emplace_back();
            for (std::string field; fields >> field;) {
                row.push_back(number(field));
            }
        }
    }
    return file;
}

std::string touchstone(const Ladder& ladder, const std::vector<double>& mhz,
                       std::string_view title = "a test") {
    std::string text;
    // The writer hands its output to a callback piece by piece, and the pieces are joined in the
    // order they come.
    writeTouchstone(ladder, mhz, title, [&text](std::string_view piece) { text += piece; });
    return text;
}

// The row must hold nine numbers: the frequency, then real and imaginary parts in the two-port
// order S11, S21, S12, S22. Indexing does not check the length.
ScatteringMatrix fromRow(const std::vector<double>& row) {
    return {{row[1], row[2]}, {row[3], row[4]}, {row[5], row[6]}, {row[7], row[8]}};
}

class TouchstoneLadder : public ::testing::TestWithParam<LadderCase> {};

TEST_P(TouchstoneLadder, HoldsTheCircuitsScatteringAtEveryFrequency) {
    const LadderCase& c = GetParam();
    const std::vector<double> mhz = {c.mhz / 3, c.mhz / 1.1, c.mhz, c.mhz * 1.05, c.mhz * 4};
    const TouchstoneFile file = parsed(touchstone(c.ladder, mhz));
    ASSERT_EQ(file.rows.size(), mhz.size());
    for (std::size_t i = 0; i < mhz.size(); ++i) {
        const std::vector<double>& row = file.rows[i];
        ASSERT_EQ(row.size(), 9u);
        // Exact equality is meant: a frequency such as c.mhz / 3 must be written with enough
        // digits to read back as the same double.
        EXPECT_EQ(row[0], mhz[i]);
        const ScatteringMatrix got = fromRow(row);
        const ScatteringMatrix want = expectedScattering(c.ladder, mhz[i]);
        const auto expectNear = [&](Complex g, Complex w, const char* name) {
            // The distance between the two complex numbers covers both parts in one check.
            EXPECT_NEAR(std::abs(g - w), 0, 1e-9) << name << " at " << mhz[i] << " MHz";
        };
        expectNear(got.s11, want.s11, "S11");
        expectNear(got.s21, want.s21, "S21");
        expectNear(got.s12, want.s12, "S12");
        expectNear(got.s22, want.s22, "S22");
    }
}

TEST_P(TouchstoneLadder, IsReciprocalAndLossless) {
    const LadderCase& c = GetParam();
    // The loop reads a member of the temporary directly, which keeps the whole temporary alive
    // until the loop ends.
    for (const std::vector<double>& row : parsed(touchstone(c.ladder, {c.mhz / 2, c.mhz})).rows) {
        const ScatteringMatrix s = fromRow(row);
        EXPECT_NEAR(std::abs(s.s21 - s.s12), 0, 1e-12) << row[0] << " MHz";
        // Without losses the reflected and transmitted powers add up to the whole: the j50 example
        // above gives 0.2 + 0.8 = 1.
        EXPECT_NEAR(std::norm(s.s11) + std::norm(s.s21), 1, 1e-12) << row[0] << " MHz";
        EXPECT_NEAR(std::norm(s.s22) + std::norm(s.s12), 1, 1e-12) << row[0] << " MHz";
    }
}

TEST_P(TouchstoneLadder, NumbersReadBackAsTheDoublesComputed) {
    const LadderCase& c = GetParam();
    const std::vector<double> row = parsed(touchstone(c.ladder, {c.mhz})).rows.at(0);
    // chain takes hertz, hence the 1e6. The comparisons below are exact because they test the
    // printed digits, not the circuit theory.
    const ScatteringMatrix s = scattering(c.ladder.chain(c.mhz * 1e6), kZ0);
    EXPECT_EQ(fromRow(row).s11, s.s11);
    EXPECT_EQ(fromRow(row).s21, s.s21);
    EXPECT_EQ(fromRow(row).s12, s.s12);
    EXPECT_EQ(fromRow(row).s22, s.s22);
}

// The labels become test names, so GoogleTest needs them to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Ladders, TouchstoneLadder, ::testing::ValuesIn(ladderCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Touchstone, HeaderIsAsciiCommentsThenTheOptionLine) {
    // The title ends in a two-byte UTF-8 letter, a line break and "ok". Each of the three bytes
    // turns into a question mark; a line break left in would push "ok" onto a line of its own,
    // outside the comment.
    const std::string text = touchstone(piNetwork(3000, 50, 4.35, 33.578, 260.1), {14, 15},
                                        "pi-network 14 3000 50 Q=\xd0\x9a\nok");
    const std::vector<std::string> lines = testing::linesOf(text);
    const std::vector<std::string> header = {
        "! pi-network 14 3000 50 Q=???ok",
        "! The LC network alone: R1 = 3000 ohm and R2 = 50 ohm are not part of it.",
        "! Port 1 is the R1 side, port 2 the R2 side. Elements from port 1:",
        "!   C1 33.578 pF shunt",
        "!   L1 4.35 uH series",
        "!   C2 260.1 pF shunt",
        "# MHz S RI R 50",
    };
    // The length is asserted first because the iterator range and the indexing below rely on it.
    ASSERT_EQ(lines.size(), header.size() + 2) << text;
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + header.size()), header);
    // The space after the number keeps a frequency such as 140 from matching.
    EXPECT_TRUE(lines[header.size()].starts_with("14 ")) << lines[header.size()];
    EXPECT_TRUE(lines[header.size() + 1].starts_with("15 ")) << lines[header.size() + 1];
}

TEST(Touchstone, NoFrequenciesLeaveTheHeaderAlone) {
    const TouchstoneFile file = parsed(touchstone(tNetwork(50, 200, 1.14, 113.74), {}));
    EXPECT_EQ(file.option, "# MHz S RI R 50");
    EXPECT_TRUE(file.rows.empty());
}

}  // namespace
}  // namespace zemlix::check
