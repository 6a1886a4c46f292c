// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The netlists through Debian's ngspice: the node voltages it finds at f
// give the input impedance and the transducer gain, which must agree with
// the ladder's own analysis.

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "ladder_cases.h"
#include "spice_netlist.h"

namespace zemlix::check {
namespace {

// Runs ladders through an external ngspice process and compares what it prints with expected
// numbers. runNgspice collects the output and exit status, and printedVoltages turns the output
// into a map from names such as "v(in)" to complex voltages. Both tests check the status first,
// then that the voltages are there, and only then compute from them. One takes its expected values
// from the ladder's own analysis, the other from fixed impedances.
struct SpiceRun {
    // The exit code of the shell that ran ngspice, or -1 when no file or pipe could be made or the
    // process did not exit normally.
    int status;
    std::string output;
};

// Runs `ngspice -b` on the netlist in a file of its own.
SpiceRun runNgspice(const std::string& netlist) {
    // A writable array, because mkstemps replaces the X's in place; its 4 is the length of the
    // ".cir" that must stay at the end.
    char path[] = "/tmp/zemlix-netlist-XXXXXX.cir";
    const int fd = mkstemps(path, 4);
    if (fd < 0) {
        return {-1, "cannot make a temporary file"};
    }
    close(fd);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ngspice opens it.
    std::ofstream(path) << netlist;
    // Error messages join the normal output, so a failed assertion can show them.
    const std::string command = std::string("ngspice -b ") + path + " 2>&1";
    SpiceRun run{-1, ""};
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // Reads to the end of the output before pclose waits; fread returns 0 once ngspice has
        // closed its side.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            run.output.append(buffer, n);
        }
        const int wait = pclose(pipe);
        run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    }
    unlink(path);
    return run;
}

double number(const std::string& text) {
    double value = 0;
    // from_chars stops at the first character it cannot use, so the test below also asks that the
    // whole text was read: "1.5x" gives 1.5 but fails.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

// The significant digits of a number text such as "-5.961798004859148e-01".
std::size_t significantDigits(const std::string& text) {
    // The exponent is cut off so that its digits don't count: the example has 16, not 18. Without
    // an exponent find_first_of gives npos and the whole text is kept.
    const std::string mantissa = text.substr(0, text.find_first_of("eE"));
    return std::count_if(mantissa.begin(), mantissa.end(), ::isdigit);
}

// The complex values that ngspice prints as "v(in) = re,im".
std::map<std::string, Complex> printedVoltages(const std::string& output) {
    // Only lines that match as a whole are taken, so the zin and transfer_db lines and ngspice's
    // messages fall through.
    static const std::regex line(R"(^(v\([a-z0-9]+\)) = (\S+),(\S+)\s*$)");
    std::map<std::string, Complex> voltages;
    std::istringstream lines(output);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        if (std::regex_match(text, match, line)) {
            // Ten digits keep the rounding of the printed text far below the 1e-6 tolerance of the
            // comparison.
            EXPECT_GE(significantDigits(match[2]), 10u) << text;
            EXPECT_GE(significantDigits(match[3]), 10u) << text;
            voltages.emplace(match[1], Complex(number(match[2]), number(match[3])));
        }
    }
    return voltages;
}

// The tolerance scales with the wanted value: 1e-6 of 3000 allows 0.003. A wanted value of 0 would
// allow no difference at all.
void expectRelative(double got, double want, double tolerance, const char* what) {
    EXPECT_NEAR(got, want, tolerance * std::abs(want)) << what;
}

class Ngspice : public ::testing::TestWithParam<LadderCase> {};

TEST_P(Ngspice, FindsTheLaddersInputImpedanceAndGain) {
    const LadderCase& c = GetParam();
    const SpiceRun run = runNgspice(spiceNetlist(c.ladder, c.mhz, "Zemlix test"));
    ASSERT_EQ(run.status, 0) << "ngspice -b failed; this test needs Debian's ngspice package\n"
                             << run.output;
    const std::map<std::string, Complex> v = printedVoltages(run.output);
    ASSERT_TRUE(v.contains("v(src)") && v.contains("v(in)") && v.contains("v(out)")) << run.output;
    const double r1 = c.ladder.sourceOhms;
    const double r2 = c.ladder.loadOhms;
    // The current into the ladder is the voltage across R1 divided by r1, and Zin is v(in) over
    // that current. With r1 = 50, v(src) = 1 and v(in) = 0.5 it gives 50 ohms.
    const Complex zin = v.at("v(in)") * r1 / (v.at("v(src)") - v.at("v(in)"));
    // Power in the load, |v(out)|^2 / r2, over the most the source can give, |v(src)|^2 / (4 r1).
    // std::norm is already the squared magnitude: with r1 = r2 and v(out) half of v(src), the gain
    // is 4 * 0.25 = 1.
    const double gain = 4 * r1 / r2 * std::norm(v.at("v(out)")) / std::norm(v.at("v(src)"));

    const double hertz = c.mhz * 1e6;
    const Complex want = c.ladder.inputImpedance(hertz);
    expectRelative(zin.real(), want.real(), 1e-6, "Re Zin");
    expectRelative(zin.imag(), want.imag(), 1e-6, "Im Zin");
    expectRelative(gain, c.ladder.transducerGain(hertz), 1e-6, "transducer gain");
}

INSTANTIATE_TEST_SUITE_P(Ladders, Ngspice, ::testing::ValuesIn(ladderCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// The input impedances worked by hand for two pages' results.
struct WorkedCase {
    Ladder ladder;
    double mhz;
    Complex zin;
    friend std::ostream& operator<<(std::ostream& out, const WorkedCase& c) {
        return out << c.mhz << " MHz, " << c.ladder.sourceOhms << " to " << c.ladder.loadOhms;
    }
};

class NgspiceWorked : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(NgspiceWorked, AgreesWithTheWorkedImpedance) {
    const WorkedCase& c = GetParam();
    const SpiceRun run = runNgspice(spiceNetlist(c.ladder, c.mhz, "Zemlix worked case"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::map<std::string, Complex> v = printedVoltages(run.output);
    ASSERT_TRUE(v.contains("v(src)") && v.contains("v(in)")) << run.output;
    const Complex zin = v.at("v(in)") * c.ladder.sourceOhms / (v.at("v(src)") - v.at("v(in)"));
    // The worked values carry four significant digits.
    EXPECT_NEAR(zin.real(), c.zin.real(), 5e-4 * std::abs(c.zin.real()));
    // The reactances here are negative, so abs keeps the tolerance positive: -67.18 allows about
    // 0.034 either way.
    EXPECT_NEAR(zin.imag(), c.zin.imag(), 5e-4 * std::abs(c.zin.imag()));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, NgspiceWorked,
    ::testing::Values(WorkedCase{piNetwork(3000, 50, 4.35, 33.578, 260.1), 14, {2949, -2968}},
                      WorkedCase{
                          inputFilter(50, 12.5, 0.948, 909.92, 545.95), 7, {138.7, -67.18}}));

}  // namespace
}  // namespace zemlix::check
