/// Loads all content and prints each problem as "file:line: cause". `content-check [FOLDER]`.
#include <cstdio>
#include <cstdlib>

#include "app/Application.h"
#include "engine/assets/ContentCheck.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

int main(int argc, char** argv) {
  using namespace vesk;

  const TempFolder data;
  const Application application({.headless = true,
                                 .contentFolders = {argc > 1 ? argv[1] : CheckoutPath("content")},
                                 .firstScene = "",
                                 .dataDir = data.Path()});

  const auto problems = ContentCheck::Run();
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  if (problems.empty()) std::puts("The content is sound.");
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
