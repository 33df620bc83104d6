// The cost of the application's message hook: depth-6 choices on the fixed positions with
// no hook, with a hook that only returns called at every choice, and with the application's
// pump as the program installs it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "game.h"
#include "oracle/notation.h"
#include "reference/positions.h"
#include "thinking.h"

namespace {

bool KeepSearching() {
    return true;
}

void InstallNone() {
    game::SetMessageHook(nullptr);
}

void InstallReturnOnly() {
    game::SetMessageHook(&KeepSearching);
}

constexpr void (*kInstall[])() = {&InstallNone, &InstallReturnOnly, &thinking::InstallMessageHook};
constexpr const char* kHookNames[] = {"none", "return-only-every-choice", "application"};
constexpr std::int32_t kDepth = 6;

void ChooseWithHook(benchmark::State& state) {
    const reference::FixedPosition& position = reference::kFixedPositions.at(state.range(0));
    const game::TBoard board = oracle::Board(position.board);
    kInstall[state.range(1)]();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::ChooseMove(board, position.side, kDepth));
    }
    game::SetMessageHook(nullptr);
    state.SetLabel(std::string(position.name) + "/" + kHookNames[state.range(1)]);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto positions = static_cast<std::int64_t>(reference::kFixedPositions.size());
    for (std::int64_t p = 0; p < positions; ++p) {
        for (std::int64_t h = 0; h < 3; ++h) {
            benchmark::RegisterBenchmark("ChooseWithHook", ChooseWithHook)
                ->Args({p, h})
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
