<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Quindle authors</source>
        <translation>Napisany przez autorów Quindle</translation>
    </message>
    <message>
        <source>Quindle, version %1</source>
        <extracomment>The About dialog&apos;s first line (&quot;Quindle v0.2b&quot;) as a screen reader reads it; %1 is the version (&quot;0.2b&quot;).</extracomment>
        <translation>Quindle, wersja %1</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>white man</source>
        <translation>biały pionek</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>biała damka</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>czarny pionek</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>czarna damka</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A board cell: %1 is the square, %2 what stands on it (&quot;white man&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A step: from square %1 to square %2.</extracomment>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>White: %1.</source>
        <extracomment>White&apos;s turn: %1 is the moves played (&quot;e3 to f4&quot;, &quot;c3 takes d4 to e5&quot;).</extracomment>
        <translation>Białe: %1.</translation>
    </message>
    <message>
        <source>Black: %1.</source>
        <extracomment>Black&apos;s turn: %1 is the moves played (&quot;e3 to f4&quot;, &quot;c3 takes d4 to e5&quot;).</extracomment>
        <translation>Czarne: %1.</translation>
    </message>
    <message>
        <source>%1 selected, can move to %2.</source>
        <extracomment>The piece on square %1 is selected; %2 is the squares it can go to (&quot;d4 or f4&quot;).</extracomment>
        <translation>Zaznaczono %1, możliwe ruchy: %2.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Ruch białych.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Ruch czarnych.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Wygrały białe.</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Wygrały czarne.</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Remis.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>%1 light</source>
        <extracomment>A light square of the board, which never holds a piece, kept short: %1 is the square.</extracomment>
        <translation>%1 jasne</translation>
    </message>
    <message>
        <source>%1 white man, selected</source>
        <extracomment>A board cell: %1 is the square; the piece on it is the one selected.</extracomment>
        <translation>%1 biały pionek, zaznaczony</translation>
    </message>
    <message>
        <source>%1 white king, selected</source>
        <extracomment>A board cell: %1 is the square; the piece on it is the one selected.</extracomment>
        <translation>%1 biała damka, zaznaczona</translation>
    </message>
    <message>
        <source>%1 black man, selected</source>
        <extracomment>A board cell: %1 is the square; the piece on it is the one selected.</extracomment>
        <translation>%1 czarny pionek, zaznaczony</translation>
    </message>
    <message>
        <source>%1 black king, selected</source>
        <extracomment>A board cell: %1 is the square; the piece on it is the one selected.</extracomment>
        <translation>%1 czarna damka, zaznaczona</translation>
    </message>
    <message>
        <source>%1 empty, move target</source>
        <extracomment>A board cell: %1 is an empty square the selected piece can move to.</extracomment>
        <translation>%1 puste, cel ruchu</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3</source>
        <extracomment>A capture: the piece on %1 jumps over the piece on %2 and lands on %3.</extracomment>
        <translation>%1 bije %2, staje na %3</translation>
    </message>
    <message>
        <source>White: %1, crowned.</source>
        <extracomment>White&apos;s turn, whose last move made a king: %1 is the moves (&quot;e3 to f4&quot;).</extracomment>
        <translation>Białe: %1, pionek zostaje damką.</translation>
    </message>
    <message>
        <source>Black: %1, crowned.</source>
        <extracomment>Black&apos;s turn, whose last move made a king: %1 is the moves (&quot;e3 to f4&quot;).</extracomment>
        <translation>Czarne: %1, pionek zostaje damką.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins one more choice to a list of choices (&quot;a3 to b4, c3 to d4&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last choice to a list of choices (&quot;d4 or f4&quot;, &quot;a3, b4 or c5&quot;).</extracomment>
        <translation>%1 lub %2</translation>
    </message>
</context>
<context>
    <name>GameOverBox</name>
    <message>
        <source>White wins. Play again?</source>
        <extracomment>The question at the end of a game: Yes starts a new one, No ends the program.</extracomment>
        <translation>Wygrały białe. Zagrać ponownie?</translation>
    </message>
    <message>
        <source>Black wins. Play again?</source>
        <translation>Wygrały czarne. Zagrać ponownie?</translation>
    </message>
    <message>
        <source>Draw. Play again?</source>
        <translation>Remis. Zagrać ponownie?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>The Game over question waits: %1</source>
        <extracomment>Told to a screen reader when another window of the game takes the keyboard while the question at the end of a game waits; %1 is the question (&quot;Draw. Play again?&quot;).</extracomment>
        <translation>Pytanie na koniec gry czeka na odpowiedź: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
</context>
<context>
    <name>PositionReport</name>
    <message>
        <source>F1 for the keys.</source>
        <extracomment>Said at the start of each game: F1 tells the board&apos;s keys.</extracomment>
        <translation>F1 – lista klawiszy.</translation>
    </message>
    <message>
        <source>White has no pieces.</source>
        <translation>Białe nie mają pionków.</translation>
    </message>
    <message>
        <source>Black has no pieces.</source>
        <translation>Czarne nie mają pionków.</translation>
    </message>
    <message>
        <source>White, %1: men %2.</source>
        <extracomment>White&apos;s pieces: %1 is how many, %2 the squares of its men.</extracomment>
        <translation>Białe, %1: pionki %2.</translation>
    </message>
    <message>
        <source>Black, %1: men %2.</source>
        <extracomment>Black&apos;s pieces: %1 is how many, %2 the squares of its men.</extracomment>
        <translation>Czarne, %1: pionki %2.</translation>
    </message>
    <message>
        <source>White, %1: kings %2.</source>
        <extracomment>White&apos;s pieces: %1 is how many, %2 the squares of its kings.</extracomment>
        <translation>Białe, %1: damki %2.</translation>
    </message>
    <message>
        <source>Black, %1: kings %2.</source>
        <extracomment>Black&apos;s pieces: %1 is how many, %2 the squares of its kings.</extracomment>
        <translation>Czarne, %1: damki %2.</translation>
    </message>
    <message>
        <source>White, %1: men %2; kings %3.</source>
        <extracomment>White&apos;s pieces: %1 is how many, %2 the squares of its men, %3 those of its kings.</extracomment>
        <translation>Białe, %1: pionki %2; damki %3.</translation>
    </message>
    <message>
        <source>Black, %1: men %2; kings %3.</source>
        <extracomment>Black&apos;s pieces: %1 is how many, %2 the squares of its men, %3 those of its kings.</extracomment>
        <translation>Czarne, %1: pionki %2; damki %3.</translation>
    </message>
    <message>
        <source>White %1; Black %2.</source>
        <extracomment>How many pieces each side has: %1 White&apos;s, %2 Black&apos;s.</extracomment>
        <translation>Białe %1; czarne %2.</translation>
    </message>
    <message>
        <source>White %1, kings %2; Black %3.</source>
        <extracomment>How many pieces each side has: %1 White&apos;s, %2 how many of them are kings, %3 Black&apos;s.</extracomment>
        <translation>Białe %1, damki %2; czarne %3.</translation>
    </message>
    <message>
        <source>White %1; Black %2, kings %3.</source>
        <extracomment>How many pieces each side has: %1 White&apos;s, %2 Black&apos;s, %3 how many of Black&apos;s are kings.</extracomment>
        <translation>Białe %1; czarne %2, damki %3.</translation>
    </message>
    <message>
        <source>White %1, kings %2; Black %3, kings %4.</source>
        <extracomment>How many pieces each side has: %1 White&apos;s, %2 how many of them are kings, %3 Black&apos;s, %4 how many of Black&apos;s are kings.</extracomment>
        <translation>Białe %1, damki %2; czarne %3, damki %4.</translation>
    </message>
    <message>
        <source>White must capture: %1.</source>
        <extracomment>What White may do when a capture is compulsory: %1 is the captures to choose from (&quot;b4 takes c5 to d6 or f4 takes e5 to d6&quot;).</extracomment>
        <translation>Białe muszą bić: %1.</translation>
    </message>
    <message>
        <source>Black must capture: %1.</source>
        <extracomment>What Black may do when a capture is compulsory: %1 is the captures to choose from (&quot;b6 takes c5 to d4&quot;).</extracomment>
        <translation>Czarne muszą bić: %1.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A piece that can move: %1 is its square, %2 where it can go (&quot;b4 or d4&quot;).</extracomment>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>White to move. Can move: %1.</source>
        <extracomment>What White may do: %1 is its pieces that can move and where to (&quot;a3 to b4 and c3 to b4 or d4&quot;).</extracomment>
        <translation>Ruch białych. Możliwe ruchy: %1.</translation>
    </message>
    <message>
        <source>Black to move. Can move: %1.</source>
        <extracomment>What Black may do: %1 is its pieces that can move and where to (&quot;b6 to a5 or c5 and d6 to e5&quot;).</extracomment>
        <translation>Ruch czarnych. Możliwe ruchy: %1.</translation>
    </message>
    <message>
        <source>%1 is a light square.</source>
        <extracomment>A press on a light square, where no piece ever stands: %1 is the square.</extracomment>
        <translation>%1 to jasne pole.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <extracomment>A press on an empty square with no piece selected: %1 is the square.</extracomment>
        <translation>%1 jest puste.</translation>
    </message>
    <message>
        <source>%1 is Black&apos;s. White to move.</source>
        <extracomment>A press on a piece of the side not to move: %1 is its square.</extracomment>
        <translation>%1 należy do czarnych. Ruch białych.</translation>
    </message>
    <message>
        <source>%1 is White&apos;s. Black to move.</source>
        <extracomment>A press on a piece of the side not to move: %1 is its square.</extracomment>
        <translation>%1 należy do białych. Ruch czarnych.</translation>
    </message>
    <message>
        <source>%1 cannot move, as White must capture: %2.</source>
        <extracomment>A press on a piece that cannot move because White must capture with another: %1 is its square, %2 the captures to choose from (&quot;b4 takes c5 to d6&quot;).</extracomment>
        <translation>Z pola %1 nie ma ruchu, bo białe muszą bić: %2.</translation>
    </message>
    <message>
        <source>%1 cannot move, as Black must capture: %2.</source>
        <extracomment>A press on a piece that cannot move because Black must capture with another: %1 is its square, %2 the captures to choose from.</extracomment>
        <translation>Z pola %1 nie ma ruchu, bo czarne muszą bić: %2.</translation>
    </message>
    <message>
        <source>%1 is blocked.</source>
        <extracomment>A press on a piece with no move at all: %1 is its square.</extracomment>
        <translation>Z pola %1 nie ma ruchu.</translation>
    </message>
    <message>
        <source>%1 cannot move to %2. Selection dropped.</source>
        <extracomment>A release where the selected piece cannot go: %1 is the piece&apos;s square, %2 the square pressed. The piece is no longer selected.</extracomment>
        <translation>Z pola %1 nie ma ruchu na %2. Zaznaczenie anulowane.</translation>
    </message>
    <message>
        <source>White must capture again with %1.</source>
        <extracomment>After a jump, White is still to move and must jump again: %1 is the squares of the pieces that can (&quot;e5 or c3&quot;).</extracomment>
        <translation>Białe muszą bić dalej, z pola %1.</translation>
    </message>
    <message>
        <source>Black must capture again with %1.</source>
        <extracomment>After a jump, Black is still to move and must jump again: %1 is the squares of the pieces that can.</extracomment>
        <translation>Czarne muszą bić dalej, z pola %1.</translation>
    </message>
    <message>
        <source>White has no pieces left.</source>
        <translation>Białe nie mają już pionków.</translation>
    </message>
    <message>
        <source>Black has no pieces left.</source>
        <translation>Czarne nie mają już pionków.</translation>
    </message>
    <message>
        <source>White cannot move: a draw.</source>
        <extracomment>The end of a game: White, to move, has pieces but none can move, which is a draw.</extracomment>
        <translation>Białe nie mogą się ruszyć: remis.</translation>
    </message>
    <message>
        <source>Black cannot move: a draw.</source>
        <translation>Czarne nie mogą się ruszyć: remis.</translation>
    </message>
    <message>
        <source>White: %1. Black: %2.</source>
        <extracomment>Who plays each side: %1 and %2 are the players as Preferences names them (&quot;Human&quot;, &quot;Computer - Easy&quot;).</extracomment>
        <translation>Białe: %1. Czarne: %2.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <extracomment>Esc, or a press on the selected piece again: no piece is selected any more.</extracomment>
        <translation>Zaznaczenie anulowane.</translation>
    </message>
    <message>
        <source>Edge of the board.</source>
        <extracomment>A key would take the cursor off the board: it stays where it is.</extracomment>
        <translation>Krawędź planszy.</translation>
    </message>
    <message>
        <source>Arrows move one square. Diagonally: Shift+Up up and right, Shift+Right down and right, Shift+Down down and left, Shift+Left up and left, or keypad 9, 3, 1 and 7. A letter and a digit, such as e3, go to that square. Space or Enter selects a piece and moves it, Esc drops the selection. M tells the moves, P the pieces, N their count, L the last message again. F2 starts a new game.</source>
        <extracomment>The board&apos;s keys, spoken on F1. Keep the key names as the keyboard labels them; the letters a to h and the digits 1 to 8 name the columns and the rows.</extracomment>
        <translation>Strzałki przesuwają o jedno pole. Po skosie: Shift+Góra w prawo w górę, Shift+Prawo w prawo w dół, Shift+Dół w lewo w dół, Shift+Lewo w lewo w górę albo klawisze 9, 3, 1 i 7 klawiatury numerycznej. Litera i cyfra, na przykład e3, przenoszą na to pole. Spacja lub Enter zaznacza pionek i wykonuje ruch, Esc anuluje zaznaczenie. M podaje możliwe ruchy, P pionki, N ich liczbę, L powtarza ostatni komunikat. F2 zaczyna nową grę.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Białe</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Computer - Easy</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Komputer - łatwy</translation>
    </message>
    <message>
        <source>Computer - Normal</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Komputer - średni</translation>
    </message>
    <message>
        <source>Computer - Hard</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Komputer - trudny</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>YesNoBox</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;Nie</translation>
    </message>
</context>
</TS>
