#include "gamecontroller.h"

#include <utility>

#include "gameoverquestion.h"
#include "preferences.h"

namespace {

// White's opening move, made by the computer inside NewGame: the one step that turns the
// start position (White's men on squares 1..12, Black's on 21..32) into `board`.
game::TMove openingMove(const game::TBoard& board) {
    constexpr std::int32_t kWhiteMen = 12;
    constexpr std::int32_t kEmptyRowsEnd = 20;
    game::TMove move{game::kNoSquare, game::kNoSquare, game::kStep};
    for (std::int32_t s = 1; s <= kEmptyRowsEnd; ++s) {
        if (s <= kWhiteMen && board[s] == 0) move.FromSq = s;
        if (s > kWhiteMen && board[s] != 0) move.ToSq = s;
    }
    return move;
}

bool playedByComputer(std::int32_t side) {
    return preferences::LevelOf(side) > preferences::kHuman;
}

}  // namespace

// Marks a computer's turn or a game's set-up as running for its lifetime: the board's input
// is ignored meanwhile, and Game > New waits for it to unwind.
class GameController::ThinkingScope {
public:
    explicit ThinkingScope(GameController& game) : game_(game) {
        if (game_.thinking_++ == 0) emit game_.thinkingChanged(true);
    }
    ~ThinkingScope() {
        if (--game_.thinking_ == 0) emit game_.thinkingChanged(false);
    }
    ThinkingScope(const ThinkingScope&) = delete;
    ThinkingScope& operator=(const ThinkingScope&) = delete;

private:
    GameController& game_;
};

// Marks an input as being handled for its lifetime: the outermost one brackets all that it
// causes with inputStarted() and inputHandled().
class GameController::InputScope {
public:
    explicit InputScope(GameController& game) : game_(game) {
        if (game_.inputs_++ == 0) emit game_.inputStarted();
    }
    ~InputScope() {
        if (--game_.inputs_ == 0) emit game_.inputHandled();
    }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

private:
    GameController& game_;
};

GameController::GameController(GameOverQuestion& question, QObject* parent)
    : QObject(parent), question_(question), pump_([this] { return stopRequested(); }) {
    pump_.install();
}

void GameController::startGame() {
    result_ = game::kNoResult;
    setUpGame();
}

// NewGame, again if Game > New came during its opening-move search, then the moves of the
// new position so that a press before any pointer movement sees them, and the new state.
void GameController::setUpGame() {
    do {
        const ThinkingScope scope(*this);
        game::NewGame(board_, sideToMove_);
    } while (std::exchange(newGameRequested_, false) && !quitting_);
    game::FindMoves(sideToMove_, board_, moves_, moveCount_);
    sendState();
    emit gameStarted();
    if (sideToMove_ != game::kWhite) emit movesPlayed(game::kWhite, {openingMove(board_)});
}

void GameController::newGame() {
    const InputScope scope(*this);
    if (isThinking()) {
        // The running search stops; its owner sets up the new game once it has unwound.
        newGameRequested_ = true;
        return;
    }
    setUpGame();
}

void GameController::redraw() {
    emit stateChanged(state_);
}

void GameController::sendState(std::int32_t selected, QList<std::int32_t> targets) {
    state_ = BoardState(board_, sideToMove_, result_).withSelection(selected, std::move(targets));
    emit stateChanged(state_);
}

void GameController::quit() {
    if (quitting_) return;
    quitting_ = true;
    emit quitRequested();
    question_.abandon();
}

void GameController::setPosition(const game::TBoard& board, std::int32_t side) {
    board_ = board;
    sideToMove_ = side;
    result_ = game::kNoResult;
    game::FindMoves(sideToMove_, board_, moves_, moveCount_);
    sendState();
}

void GameController::clearInput() {
    buttonDown_ = false;
    newGameRequested_ = false;
}

void GameController::cancelQuit() {
    quitting_ = false;
}

bool GameController::moveStartsAt(std::int32_t square) const {
    for (std::int32_t i = 1; i <= moveCount_; ++i) {
        if (moves_[i].FromSq == square) return true;
    }
    return false;
}

// Input that reaches the board while a turn or a search is under way is ignored.
void GameController::press(std::int32_t square) {
    const InputScope scope(*this);
    if (isThinking()) return;
    buttonDown_ = true;
    QList<std::int32_t> targets;
    for (std::int32_t i = 1; i <= moveCount_; ++i) {
        if (moves_[i].FromSq == square) targets.append(moves_[i].ToSq);
    }
    const std::int32_t selected = targets.isEmpty() ? game::kNoSquare : square;
    sendState(selected, std::move(targets));
}

void GameController::hover(std::int32_t square) {
    if (isThinking()) return;
    game::FindMoves(sideToMove_, board_, moves_, moveCount_);
    emit hoverChanged(moveStartsAt(square));
}

void GameController::release(std::int32_t square) {
    const InputScope scope(*this);
    if (isThinking() || !buttonDown_) return;
    const std::int32_t side = sideToMove_;
    game::TMove played{};
    for (std::int32_t i = 1; i <= moveCount_; ++i) {
        if (moves_[i].FromSq == state_.selectedSquare() && moves_[i].ToSq == square) {
            played = moves_[i];
            game::MakeMove(played, board_, sideToMove_);
            game::ClearMoves(moves_);
            break;
        }
    }
    buttonDown_ = false;
    refreshAfterMove();
    if (played != game::TMove{}) emit movesPlayed(side, {played});
    if (playedByComputer(sideToMove_) && result_ == game::kNoResult) computerTurn();
    if (result_ > game::kNoResult && !quitting_) askPlayAgain();
}

void GameController::activate(std::int32_t square) {
    const InputScope scope(*this);
    if (state_.selectedSquare() != game::kNoSquare) {
        release(square);
        return;
    }
    press(square);
    if (state_.selectedSquare() == game::kNoSquare) release(square);
}

// After a move (or a release that made none): the moves of the side now to move listed, the
// result asked for, and the state without a selection sent.
void GameController::refreshAfterMove() {
    game::FindMoves(sideToMove_, board_, moves_, moveCount_);
    game::CheckGameOver(board_, moveCount_, result_);
    sendState();
}

// Plays the side to move's moves until the move passes to the other side. Game > New during
// the turn stops it without applying anything and sets up the new game once the search has
// unwound; a quit stops it and leaves the rest to the event loop.
void GameController::computerTurn() {
    const std::int32_t side = sideToMove_;
    QList<game::TMove> played;
    {
        const ThinkingScope scope(*this);
        // The window paints the person's move before the search starts. Input queued by now
        // reaches the handlers here, before the board's input is stopped; they ignore it while
        // the turn is running.
        EventPump::processPendingEvents();
        emit inputAllowed(false);
        while (sideToMove_ == side && !stopRequested()) {
            const game::TMove move = game::ChooseMove(
                board_, sideToMove_, preferences::DepthOf(preferences::LevelOf(side)));
            if (stopRequested()) break;
            game::MakeMove(move, board_, sideToMove_);
            played.append(move);
        }
    }
    if (quitting_) return;
    const bool restarted = std::exchange(newGameRequested_, false);
    if (restarted) {
        setUpGame();
    } else {
        refreshAfterMove();
    }
    emit inputAllowed(true);
    if (!restarted && !played.isEmpty()) emit movesPlayed(side, played);
}

void GameController::askPlayAgain() {
    emit inputAllowed(false);
    if (question_.playAgain(result_)) {
        emit inputAllowed(true);
        startGame();
    } else {
        quit();
    }
}
