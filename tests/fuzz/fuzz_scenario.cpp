// The scenario parser (--script files): every problem names its line, and every step it accepts
// has numbers the runner can count frames and touch points with.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/desktop/ScenarioParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    desktop::ScenarioParseResult parsed = desktop::parseScenario(fuzz::text(data, size));
    for (const std::string& error : parsed.errors) fuzz::check(error.rfind("line ", 0) == 0, "a problem names its line");
    for (const desktop::ScenarioStep& step : parsed.steps) {
        fuzz::check(step.line > 0, "a step knows its line");
        fuzz::check(step.seconds >= 0.0 && step.seconds <= desktop::kMaxStepSeconds, "seconds fit the frame counter");
        fuzz::check(
            std::isfinite(step.from.x) && std::isfinite(step.from.y) && std::isfinite(step.to.x) && std::isfinite(step.to.y),
            "coordinates are finite");
    }
    return 0;
}
