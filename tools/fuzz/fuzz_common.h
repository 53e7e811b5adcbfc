#pragma once
// What every fuzz target shares: the headless platform with the built resources and the
// embedded fonts, and a scratch folder of the process's own for the files a reader
// wants to find on disk.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

/// Installs the headless platform, registers the fonts, makes the built resource folder
/// the resource folder (the current directory stays), makes the mouse and points $HOME at
/// the scratch folder.
/// Once per process; later calls do nothing.
void Start();

/// The built resource folder, with a trailing "/".
std::string Resources();
/// The process's scratch folder (in memory where the system offers one), without a
/// trailing "/". Made at the first call, removed when the process ends normally.
std::string Scratch();

/// Writes the bytes to `relativePath` below the scratch folder, creating its folders,
/// and gives the full path.
std::string WriteScratch(const std::string& relativePath, const std::uint8_t* data,
                         std::size_t size);
std::string WriteScratch(const std::string& relativePath, const std::string& bytes);
/// Copies a file of the built resources to `relativePath` below the scratch folder.
void CopyResource(const std::string& resourcePath, const std::string& relativePath);
/// Empties a folder below the scratch folder (or the whole scratch folder for "").
void ClearScratch(const std::string& relativePath = "");

/// Forgets the console lines and notifications that the run left, so that a long run
/// does not grow on them.
void EndRun();

}  // namespace fuzz
