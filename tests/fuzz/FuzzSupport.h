#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Shared by the fuzz targets: a headless engine set up once per process, a scratch folder for the
// loaders that read files, and property checks that stop the run with a finding.
namespace fuzz {

// A director with a null renderer and a recording audio backend, the writable folder and the
// resource root in a scratch folder of this process (in memory when /dev/shm exists), no network.
void setUpEngine();

// The scratch folder, ending in "/".
const std::string& scratchFolder();

// Writes `bytes` to NAME in the scratch folder, in place (fuzzing needs no atomic replace); the path.
std::string writeScratchFile(const std::string& name, const std::string& bytes);

std::string text(const uint8_t* data, size_t size);

// Releases what the input's objects autoreleased, as the end of a frame would.
void drainAutoreleased();

// A property that does not hold is a finding: the message, then abort() so libFuzzer keeps the input.
void check(bool holds, const char* property);

}  // namespace fuzz
