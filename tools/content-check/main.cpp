/// Loads all content and prints each problem as "file:line: cause". `content-check [FOLDER]`.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Application.h"
#include "engine/assets/ContentCheck.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

namespace {

// Differs from `EXIT_FAILURE`, so a caller can tell a wrong call from content with problems.
constexpr int kUsageStatus = 2;
constexpr char kUsage[] =
    "usage: content-check [FOLDER]: loads the content in FOLDER (by default the checkout's), and prints each problem "
    "as "
    "file:line: cause\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace vesk;

  // Stays as it is when no FOLDER is given, since the parser writes to it only for an argument it
  // finds.
  std::string folder = CheckoutPath("content");
  CLI::App parser("", "content-check");
  parser.formatter_fn([](const CLI::App*, const std::string&, CLI::AppFormatMode) { return std::string(kUsage); });
  parser.add_option("FOLDER", folder);
  // `CLI::Success`, which a request for help throws, derives from `CLI::ParseError`, so it has to
  // be caught first or help would end as an error.
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success&) {
    std::fputs(kUsage, stdout);
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "content-check: %s; %s", error.what(), kUsage);
    return kUsageStatus;
  }
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "content-check: there is no folder %s\n", folder.c_str());
    return kUsageStatus;
  }

  // Keeps what the application saves out of any real data folder. It is declared first, so it
  // outlives the application.
  const TempFolder data;
  const Application application(
      {.headless = true, .contentFolders = {folder}, .firstScene = "", .dataDir = data.Path()});

  const auto problems = ContentCheck::Run();
  // Problems go to the error stream; standard output gets just the line for content without any.
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  if (problems.empty()) std::puts("The content is sound.");
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
