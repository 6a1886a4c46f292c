// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_check.h"

#include <string_view>
#include <vector>

namespace zemlix::cli {

// Gathers the run's input texts and result numbers in page order and hands them to checkPage. A
// run that did not complete is passed on too, marked by the flag, and result lines it left
// unwritten go in as empty texts.
check::PageCheck checkOfRun(const calc::CalculatorPage& page, const PageRun& run,
                            const calc::DecimalSeparator& separator, double powerWatts) {
    std::vector<std::string_view> inputTexts;
    for (std::size_t i = 0; i < page.inputs.size(); ++i) {
        inputTexts.push_back(run.inputText(i));
    }
    std::vector<std::string_view> resultNumbers;
    for (std::size_t i = 0; i < run.resultLineCount(); ++i) {
        resultNumbers.push_back(run.resultNumber(i));
    }
    return check::checkPage(page, run.status() == kCompleted, inputTexts, resultNumbers, separator,
                            powerWatts);
}

}  // namespace zemlix::cli
