// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spice_netlist.h"

#include <algorithm>

#include "decimal_digits.h"
#include "export_text.h"

namespace zemlix::check {

namespace {

// Points a decade in the sweep around f: smooth enough to plot a
// resonance of Q up to about 100.
constexpr int kPointsPerDecade = 100;

std::string line(std::initializer_list<std::string_view> fields) {
    std::string text;
    for (const std::string_view field : fields) {
        if (!text.empty()) {
            text += ' ';
        }
        text += field;
    }
    return text + '\n';
}

long seriesCount(const Ladder& ladder) {
    return std::count_if(ladder.elements.begin(), ladder.elements.end(),
                         [](const Element& e) { return e.placement == Placement::Series; });
}

// Port 2. A ladder without series elements has its load across port 1.
std::string portTwoNode(const Ladder& ladder) { return seriesCount(ladder) > 0 ? "out" : "in"; }

// The elements from `in` to `out`, each series one ending on a new node.
std::string elementLines(const Ladder& ladder) {
    const long lastSeries = seriesCount(ladder);
    std::string text;
    std::string node = "in";
    long series = 0;
    for (const Element& element : ladder.elements) {
        const std::string name = asciiLine(element.name);
        const std::string value = numbers::shortestNumber(element.value);
        if (element.placement == Placement::Shunt) {
            text += line({name, node, "0", value});
            continue;
        }
        ++series;
        const std::string next = series == lastSeries ? "out" : "n" + std::to_string(series);
        text += line({name, node, next, value});
        node = next;
    }
    return text;
}

// Defines `zin` and `transfer_db` on the analysis just run.
std::string responseVectors(const std::string& r1, const std::string& r2,
                            const std::string& port2) {
    return "let zin = v(in) * " + r1 + " / (v(src) - v(in))\n" +
           "let transfer_db = 10 * log10(4 * " + r1 + " / " + r2 + " * mag(v(" + port2 +
           "))^2 / mag(v(src))^2)\n";
}

}  // namespace

std::string spiceNetlist(const Ladder& ladder, double frequencyMhz, std::string_view title) {
    const std::string r1 = numbers::shortestNumber(ladder.sourceOhms);
    const std::string r2 = numbers::shortestNumber(ladder.loadOhms);
    const double hertz = frequencyMhz * 1e6;
    const std::string f = numbers::shortestNumber(hertz);
    const std::string port2 = portTwoNode(ladder);

    std::string text = asciiLine(title) + '\n';
    text += "* The network as shown at f = " + numbers::shortestNumber(frequencyMhz) +
            " MHz, from R1 = " + r1 + " ohm to R2 = " + r2 + " ohm:\n";
    for (const Element& element : ladder.elements) {
        text += "*   " + elementDescription(element) + '\n';
    }
    text +=
        "* Nodes: src is the source's open-circuit voltage, in is port 1, out is port 2.\n"
        "V1 src 0 DC 0 AC 1\n";
    text += line({"R1", "src", "in", r1});
    text += elementLines(ladder);
    text += line({"R2", port2, "0", r2});
    text +=
        ".control\n"
        "set numdgt=15\n"
        "* At f: the node voltages, the input impedance in ohms and the transducer gain in dB.\n";
    text += line({"ac", "lin", "1", f, f});
    text += "print v(src) v(in) v(" + port2 + ")\n";
    text += responseVectors(r1, r2, port2);
    text += "print real(zin) imag(zin) transfer_db\n";
    text += "* The same from f/10 to 10 f.\n";
    text += line({"ac", "dec", std::to_string(kPointsPerDecade),
                  numbers::shortestNumber(hertz / 10.0), numbers::shortestNumber(hertz * 10.0)});
    text += responseVectors(r1, r2, port2);
    text += "print real(zin) imag(zin) transfer_db\n";
    // Without quit, a batch run that has no .print line of its own ends
    // with a status of 1.
    text +=
        "quit\n"
        ".endc\n"
        ".end\n";
    return text;
}

}  // namespace zemlix::check
