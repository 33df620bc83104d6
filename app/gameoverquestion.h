// What the game in play asks when a game has ended: whether to play again. The main window
// gives the game its answer box; a host without windows (a test) gives one of its own.
#pragma once

#include <cstdint>

class GameOverQuestion {
public:
    virtual ~GameOverQuestion() = default;

    // Asks, after the game ended with `result` (game::kWhiteWins, kBlackWins or kDraw),
    // whether to play again, and waits for the answer: true for Yes.
    virtual bool playAgain(std::int32_t result) = 0;
    // Ends a question waiting for its answer with No; does nothing while none waits.
    virtual void abandon() = 0;

protected:
    GameOverQuestion() = default;
    GameOverQuestion(const GameOverQuestion&) = default;
    GameOverQuestion& operator=(const GameOverQuestion&) = default;
};
