// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spice_netlist.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "decimal_digits.h"
#include "ladder_cases.h"
#include "text_lines.h"

namespace zemlix::check {
namespace {

using zemlix::testing::linesOf;

// The lines that are neither comments nor the title: what SPICE builds.
std::vector<std::string> circuitLines(const std::string& netlist) {
    // The title goes by position, since SPICE takes the first line as the title whatever it holds.
    // The netlist must have at least one line, as erase needs an element to remove.
    std::vector<std::string> lines = linesOf(netlist);
    lines.erase(lines.begin());
    std::erase_if(lines, [](const std::string& line) { return line.starts_with('*'); });
    return lines;
}

// A circuit line as SPICE reads it: name, two nodes and a value.
struct CircuitLine {
    std::string name;
    std::string from;
    std::string to;
    double value;
    // Values are compared with plain ==, so a netlist that rounds a value in its last digit fails.
    friend bool operator==(const CircuitLine&, const CircuitLine&) = default;
    friend std::ostream& operator<<(std::ostream& out, const CircuitLine& line) {
        return out << line.name << ' ' << line.from << ' ' << line.to << ' ' << line.value;
    }
};

// The lines after the source up to .control, their values read back exactly.
std::vector<CircuitLine> passiveLines(const std::string& netlist) {
    const std::vector<std::string> lines = circuitLines(netlist);
    std::vector<CircuitLine> passive;
    // Starting at begin() + 1 skips the source line, so the list must not be empty; the calling
    // test asserts that before it comes here.
    for (auto line = lines.begin() + 1; line != lines.end() && *line != ".control"; ++line) {
        std::istringstream fields(*line);
        // The reference stays valid for this pass only: the next emplace_back may move the
        // elements.
        CircuitLine& read = passive.emplace_back();
        std::string value;
        fields >> read.name >> read.from >> read.to >> value;
        const std::optional<double> number = numbers::readPlainNumber(value);
        EXPECT_TRUE(number.has_value()) << *line;
        // An unreadable value has already failed the test; the 0.0 lets the loop finish so that
        // the comparison can show the other lines too.
        read.value = number.value_or(0.0);
    }
    return passive;
}

struct NetlistCase {
    Ladder ladder;
    // Needs one pair for each element of the ladder, as the test indexes both lists with the same
    // i.
    std::vector<std::pair<std::string, std::string>> elementNodes;  // in schematic order
    std::string loadNode;
    friend std::ostream& operator<<(std::ostream& out, const NetlistCase& c) {
        for (const Element& e : c.ladder.elements) {
            out << e.name << ' ';
        }
        return out << "to " << c.loadNode;
    }
};

class SpiceNetlist : public ::testing::TestWithParam<NetlistCase> {};

TEST_P(SpiceNetlist, PlacesTheExactValuesBetweenNamedNodes) {
    const NetlistCase& c = GetParam();
    const std::string netlist = spiceNetlist(c.ladder, 10, "a title");
    const std::vector<std::string> lines = circuitLines(netlist);
    // Stops here on a short netlist, because lines[0] and the skipped source line in passiveLines
    // both need their elements.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "V1 src 0 DC 0 AC 1");
    std::vector<CircuitLine> expected = {{"R1", "src", "in", c.ladder.sourceOhms}};
    for (std::size_t i = 0; i < c.ladder.elements.size(); ++i) {
        const Element& e = c.ladder.elements[i];
        // e.value is in henries or farads, so the netlist must give base units without a scale
        // suffix.
        expected.push_back(
            {std::string(e.name), c.elementNodes[i].first, c.elementNodes[i].second, e.value});
    }
    expected.push_back({"R2", c.loadNode, "0", c.ladder.loadOhms});
    EXPECT_EQ(passiveLines(netlist), expected) << netlist;
}

// The node names follow from a walk along the ladder: a series element leads from the current node
// to a new one, the last of them to "out", and a shunt element goes from the current node to 0. In
// the T, L1 makes n1, C1 hangs on it and L2 reaches out.
INSTANTIATE_TEST_SUITE_P(
    Topologies, SpiceNetlist,
    ::testing::Values(
        NetlistCase{piNetwork(3000, 50, 4.35, 33.578, 260.1),
                    {{"in", "0"}, {"in", "out"}, {"out", "0"}},
                    "out"},
        NetlistCase{inputFilter(50, 12.5, 0.948, 909.92, 545.95),
                    {{"in", "n1"}, {"n1", "0"}, {"n1", "out"}},
                    "out"},
        NetlistCase{
            tNetwork(50, 200, 1.14, 113.74), {{"in", "n1"}, {"n1", "0"}, {"n1", "out"}}, "out"},
        // Shunt elements after the last series one sit on port 2.
        NetlistCase{
            Ladder{75,
                   1e-3,
                   {inductor("L1", Placement::Series, 1e-7),
                    capacitor("C1", Placement::Shunt, 1e-5), inductor("L2", Placement::Series, 3e5),
                    capacitor("C2", Placement::Shunt, 7e9), capacitor("C3", Placement::Shunt, 1)}},
            {{"in", "n1"}, {"n1", "0"}, {"n1", "out"}, {"out", "0"}, {"out", "0"}},
            "out"},
        // With no series element the load is across port 1.
        NetlistCase{
            Ladder{50, 75, {capacitor("C1", Placement::Shunt, 100)}}, {{"in", "0"}}, "in"}));

TEST(SpiceNetlist, AnalysesFAloneThenTheDecadesAroundIt) {
    // At 14 MHz the single point is 1.4e+07 Hz, and the sweep runs from a tenth of it, 1400000, to
    // ten times it, 1.4e+08.
    const std::string netlist =
        spiceNetlist(piNetwork(3000, 50, 4.35, 33.578, 260.1), 14, "Zemlix pi-network");
    const std::vector<std::string> lines = linesOf(netlist);
    EXPECT_EQ(lines.front(), "Zemlix pi-network");
    EXPECT_EQ(lines.back(), ".end");
    const std::vector<std::string> circuit = circuitLines(netlist);
    // Without a .control line find returns end(), the list is empty and the comparison below
    // fails.
    const std::vector<std::string> control(std::find(circuit.begin(), circuit.end(), ".control"),
                                           circuit.end());
    // The zin and transfer_db formulas come twice because each ac analysis starts a new plot, and
    // vectors made with let belong to the plot they were made in. The complex voltages are printed
    // for the single point only; those are the lines the ngspice tests read.
    const std::vector<std::string> expected = {
        ".control",
        "set numdgt=15",
        "ac lin 1 1.4e+07 1.4e+07",
        "print v(src) v(in) v(out)",
        "let zin = v(in) * 3000 / (v(src) - v(in))",
        "let transfer_db = 10 * log10(4 * 3000 / 50 * mag(v(out))^2 / mag(v(src))^2)",
        "print real(zin) imag(zin) transfer_db",
        "ac dec 100 1400000 1.4e+08",
        "let zin = v(in) * 3000 / (v(src) - v(in))",
        "let transfer_db = 10 * log10(4 * 3000 / 50 * mag(v(out))^2 / mag(v(src))^2)",
        "print real(zin) imag(zin) transfer_db",
        "quit",
        ".endc",
        ".end",
    };
    EXPECT_EQ(control, expected);
}

TEST(SpiceNetlist, CommentsNameTheShownValuesInAscii) {
    // The literal is split before the 5 because a hex escape takes all the hex digits that follow,
    // and \xab5 would be one number too large for a char. Each replaced byte gives its own '?':
    // two for \xd9\xab and two for \r\n.
    const std::string netlist = spiceNetlist(inputFilter(50, 12.5, 0.948, 909.92, 545.95), 7,
                                             "input-filter 7 50 12\xd9\xab"
                                             "5\r\nR9 in 0 1");
    const std::vector<std::string> lines = linesOf(netlist);
    // A title of several lines would put a line into the circuit.
    EXPECT_EQ(lines.front(), "input-filter 7 50 12??5??R9 in 0 1");
    // The comments keep the units of the helpers, 909.92 pF and not 9.0992e-10, and list the parts
    // in ladder order.
    EXPECT_NE(
        netlist.find("*   C1 909.92 pF series\n*   C2 545.95 pF shunt\n*   L1 0.948 uH series\n"),
        std::string::npos)
        << netlist;
    for (const char c : netlist) {
        // Bytes above 0x7f fail whether char is signed or not: 0xd9 is either -39, below ' ', or
        // 217, above '~'.
        EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << "byte " << int(c);
    }
}

}  // namespace
}  // namespace zemlix::check
