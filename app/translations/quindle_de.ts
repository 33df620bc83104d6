<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über Quindle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Quindle authors</source>
        <translation>Geschrieben von den Quindle-Autoren</translation>
    </message>
    <message>
        <source>Quindle, version %1</source>
        <extracomment>The About dialog&apos;s first line (&quot;Quindle v0.2b&quot;) as a screen reader reads it; %1 is the version (&quot;0.2b&quot;).</extracomment>
        <translation>Quindle, Version %1</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>white man</source>
        <translation>weißer Stein</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>schwarzer Stein</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A board cell: %1 is the square, %2 what stands on it (&quot;white man&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A step: from square %1 to square %2.</extracomment>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>White: %1.</source>
        <extracomment>White&apos;s turn: %1 is the moves played (&quot;e3 to f4&quot;, &quot;c3 takes d4 to e5&quot;).</extracomment>
        <translation>Weiß: %1.</translation>
    </message>
    <message>
        <source>Black: %1.</source>
        <extracomment>Black&apos;s turn: %1 is the moves played (&quot;e3 to f4&quot;, &quot;c3 takes d4 to e5&quot;).</extracomment>
        <translation>Schwarz: %1.</translation>
    </message>
    <message>
        <source>%1 selected, can move to %2.</source>
        <extracomment>The piece on square %1 is selected; %2 is the squares it can go to (&quot;d4 or f4&quot;).</extracomment>
        <translation>%1 ausgewählt, kann nach %2 ziehen.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Weiß am Zug.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Schwarz am Zug.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Weiß gewinnt.</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Schwarz gewinnt.</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Unentschieden.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>%1 light</source>
        <extracomment>A light square of the board, which never holds a piece, kept short: %1 is the square.</extracomment>
        <translation>%1 hell</translation>
    </message>
    <message>
        <source>%1 white man, selected</source>
        <extracomment>A board cell: %1 is the square; the piece on it is the one selected.</extracomment>
        <translation>%1 weißer Stein, ausgewählt</translation>
    </message>
    <message>
        <source>%1 white king, selected</source>
        <extracomment>A board cell: %1 is the square; the piece on it is the one selected.</extracomment>
        <translation>%1 weiße Dame, ausgewählt</translation>
    </message>
    <message>
        <source>%1 black man, selected</source>
        <extracomment>A board cell: %1 is the square; the piece on it is the one selected.</extracomment>
        <translation>%1 schwarzer Stein, ausgewählt</translation>
    </message>
    <message>
        <source>%1 black king, selected</source>
        <extracomment>A board cell: %1 is the square; the piece on it is the one selected.</extracomment>
        <translation>%1 schwarze Dame, ausgewählt</translation>
    </message>
    <message>
        <source>%1 empty, move target</source>
        <extracomment>A board cell: %1 is an empty square the selected piece can move to.</extracomment>
        <translation>%1 leer, Zielfeld</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3</source>
        <extracomment>A capture: the piece on %1 jumps over the piece on %2 and lands on %3.</extracomment>
        <translation>%1 schlägt %2 nach %3</translation>
    </message>
    <message>
        <source>White: %1, crowned.</source>
        <extracomment>White&apos;s turn, whose last move made a king: %1 is the moves (&quot;e3 to f4&quot;).</extracomment>
        <translation>Weiß: %1, wird Dame.</translation>
    </message>
    <message>
        <source>Black: %1, crowned.</source>
        <extracomment>Black&apos;s turn, whose last move made a king: %1 is the moves (&quot;e3 to f4&quot;).</extracomment>
        <translation>Schwarz: %1, wird Dame.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins one more choice to a list of choices (&quot;a3 to b4, c3 to d4&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Joins the last choice to a list of choices (&quot;d4 or f4&quot;, &quot;a3, b4 or c5&quot;).</extracomment>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>GameOverBox</name>
    <message>
        <source>White wins. Play again?</source>
        <extracomment>The question at the end of a game: Yes starts a new one, No ends the program.</extracomment>
        <translation>Weiß gewinnt. Noch einmal spielen?</translation>
    </message>
    <message>
        <source>Black wins. Play again?</source>
        <translation>Schwarz gewinnt. Noch einmal spielen?</translation>
    </message>
    <message>
        <source>Draw. Play again?</source>
        <translation>Unentschieden. Noch einmal spielen?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>The Game over question waits: %1</source>
        <extracomment>Told to a screen reader when another window of the game takes the keyboard while the question at the end of a game waits; %1 is the question (&quot;Draw. Play again?&quot;).</extracomment>
        <translation>Die Frage am Spielende wartet auf eine Antwort: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Quindle...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
</context>
<context>
    <name>PositionReport</name>
    <message>
        <source>F1 for the keys.</source>
        <extracomment>Said at the start of each game: F1 tells the board&apos;s keys.</extracomment>
        <translation>F1 für die Tasten.</translation>
    </message>
    <message>
        <source>White has no pieces.</source>
        <translation>Weiß hat keine Steine.</translation>
    </message>
    <message>
        <source>Black has no pieces.</source>
        <translation>Schwarz hat keine Steine.</translation>
    </message>
    <message>
        <source>White, %1: men %2.</source>
        <extracomment>White&apos;s pieces: %1 is how many, %2 the squares of its men.</extracomment>
        <translation>Weiß, %1: Steine %2.</translation>
    </message>
    <message>
        <source>Black, %1: men %2.</source>
        <extracomment>Black&apos;s pieces: %1 is how many, %2 the squares of its men.</extracomment>
        <translation>Schwarz, %1: Steine %2.</translation>
    </message>
    <message>
        <source>White, %1: kings %2.</source>
        <extracomment>White&apos;s pieces: %1 is how many, %2 the squares of its kings.</extracomment>
        <translation>Weiß, %1: Damen %2.</translation>
    </message>
    <message>
        <source>Black, %1: kings %2.</source>
        <extracomment>Black&apos;s pieces: %1 is how many, %2 the squares of its kings.</extracomment>
        <translation>Schwarz, %1: Damen %2.</translation>
    </message>
    <message>
        <source>White, %1: men %2; kings %3.</source>
        <extracomment>White&apos;s pieces: %1 is how many, %2 the squares of its men, %3 those of its kings.</extracomment>
        <translation>Weiß, %1: Steine %2; Damen %3.</translation>
    </message>
    <message>
        <source>Black, %1: men %2; kings %3.</source>
        <extracomment>Black&apos;s pieces: %1 is how many, %2 the squares of its men, %3 those of its kings.</extracomment>
        <translation>Schwarz, %1: Steine %2; Damen %3.</translation>
    </message>
    <message>
        <source>White %1; Black %2.</source>
        <extracomment>How many pieces each side has: %1 White&apos;s, %2 Black&apos;s.</extracomment>
        <translation>Weiß %1; Schwarz %2.</translation>
    </message>
    <message>
        <source>White %1, kings %2; Black %3.</source>
        <extracomment>How many pieces each side has: %1 White&apos;s, %2 how many of them are kings, %3 Black&apos;s.</extracomment>
        <translation>Weiß %1, Damen %2; Schwarz %3.</translation>
    </message>
    <message>
        <source>White %1; Black %2, kings %3.</source>
        <extracomment>How many pieces each side has: %1 White&apos;s, %2 Black&apos;s, %3 how many of Black&apos;s are kings.</extracomment>
        <translation>Weiß %1; Schwarz %2, Damen %3.</translation>
    </message>
    <message>
        <source>White %1, kings %2; Black %3, kings %4.</source>
        <extracomment>How many pieces each side has: %1 White&apos;s, %2 how many of them are kings, %3 Black&apos;s, %4 how many of Black&apos;s are kings.</extracomment>
        <translation>Weiß %1, Damen %2; Schwarz %3, Damen %4.</translation>
    </message>
    <message>
        <source>White must capture: %1.</source>
        <extracomment>What White may do when a capture is compulsory: %1 is the captures to choose from (&quot;b4 takes c5 to d6 or f4 takes e5 to d6&quot;).</extracomment>
        <translation>Weiß muss schlagen: %1.</translation>
    </message>
    <message>
        <source>Black must capture: %1.</source>
        <extracomment>What Black may do when a capture is compulsory: %1 is the captures to choose from (&quot;b6 takes c5 to d4&quot;).</extracomment>
        <translation>Schwarz muss schlagen: %1.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A piece that can move: %1 is its square, %2 where it can go (&quot;b4 or d4&quot;).</extracomment>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>White to move. Can move: %1.</source>
        <extracomment>What White may do: %1 is its pieces that can move and where to (&quot;a3 to b4 and c3 to b4 or d4&quot;).</extracomment>
        <translation>Weiß am Zug. Mögliche Züge: %1.</translation>
    </message>
    <message>
        <source>Black to move. Can move: %1.</source>
        <extracomment>What Black may do: %1 is its pieces that can move and where to (&quot;b6 to a5 or c5 and d6 to e5&quot;).</extracomment>
        <translation>Schwarz am Zug. Mögliche Züge: %1.</translation>
    </message>
    <message>
        <source>%1 is a light square.</source>
        <extracomment>A press on a light square, where no piece ever stands: %1 is the square.</extracomment>
        <translation>%1 ist ein helles Feld.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <extracomment>A press on an empty square with no piece selected: %1 is the square.</extracomment>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is Black&apos;s. White to move.</source>
        <extracomment>A press on a piece of the side not to move: %1 is its square.</extracomment>
        <translation>%1 gehört Schwarz. Weiß am Zug.</translation>
    </message>
    <message>
        <source>%1 is White&apos;s. Black to move.</source>
        <extracomment>A press on a piece of the side not to move: %1 is its square.</extracomment>
        <translation>%1 gehört Weiß. Schwarz am Zug.</translation>
    </message>
    <message>
        <source>%1 cannot move, as White must capture: %2.</source>
        <extracomment>A press on a piece that cannot move because White must capture with another: %1 is its square, %2 the captures to choose from (&quot;b4 takes c5 to d6&quot;).</extracomment>
        <translation>%1 kann nicht ziehen, denn Weiß muss schlagen: %2.</translation>
    </message>
    <message>
        <source>%1 cannot move, as Black must capture: %2.</source>
        <extracomment>A press on a piece that cannot move because Black must capture with another: %1 is its square, %2 the captures to choose from.</extracomment>
        <translation>%1 kann nicht ziehen, denn Schwarz muss schlagen: %2.</translation>
    </message>
    <message>
        <source>%1 is blocked.</source>
        <extracomment>A press on a piece with no move at all: %1 is its square.</extracomment>
        <translation>%1 ist blockiert.</translation>
    </message>
    <message>
        <source>%1 cannot move to %2. Selection dropped.</source>
        <extracomment>A release where the selected piece cannot go: %1 is the piece&apos;s square, %2 the square pressed. The piece is no longer selected.</extracomment>
        <translation>%1 kann nicht nach %2 ziehen. Auswahl aufgehoben.</translation>
    </message>
    <message>
        <source>White must capture again with %1.</source>
        <extracomment>After a jump, White is still to move and must jump again: %1 is the squares of the pieces that can (&quot;e5 or c3&quot;).</extracomment>
        <translation>Weiß muss weiterschlagen, mit %1.</translation>
    </message>
    <message>
        <source>Black must capture again with %1.</source>
        <extracomment>After a jump, Black is still to move and must jump again: %1 is the squares of the pieces that can.</extracomment>
        <translation>Schwarz muss weiterschlagen, mit %1.</translation>
    </message>
    <message>
        <source>White has no pieces left.</source>
        <translation>Weiß hat keine Steine mehr.</translation>
    </message>
    <message>
        <source>Black has no pieces left.</source>
        <translation>Schwarz hat keine Steine mehr.</translation>
    </message>
    <message>
        <source>White cannot move: a draw.</source>
        <extracomment>The end of a game: White, to move, has pieces but none can move, which is a draw.</extracomment>
        <translation>Weiß kann nicht ziehen: unentschieden.</translation>
    </message>
    <message>
        <source>Black cannot move: a draw.</source>
        <translation>Schwarz kann nicht ziehen: unentschieden.</translation>
    </message>
    <message>
        <source>White: %1. Black: %2.</source>
        <extracomment>Who plays each side: %1 and %2 are the players as Preferences names them (&quot;Human&quot;, &quot;Computer - Easy&quot;).</extracomment>
        <translation>Weiß: %1. Schwarz: %2.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <extracomment>Esc, or a press on the selected piece again: no piece is selected any more.</extracomment>
        <translation>Auswahl aufgehoben.</translation>
    </message>
    <message>
        <source>Edge of the board.</source>
        <extracomment>A key would take the cursor off the board: it stays where it is.</extracomment>
        <translation>Rand des Bretts.</translation>
    </message>
    <message>
        <source>Arrows move one square. Diagonally: Shift+Up up and right, Shift+Right down and right, Shift+Down down and left, Shift+Left up and left, or keypad 9, 3, 1 and 7. A letter and a digit, such as e3, go to that square. Space or Enter selects a piece and moves it, Esc drops the selection. M tells the moves, P the pieces, N their count, L the last message again. F2 starts a new game.</source>
        <extracomment>The board&apos;s keys, spoken on F1. Keep the key names as the keyboard labels them; the letters a to h and the digits 1 to 8 name the columns and the rows.</extracomment>
        <translation>Die Pfeiltasten gehen ein Feld weiter. Schräg: Umschalt+Hoch nach rechts oben, Umschalt+Rechts nach rechts unten, Umschalt+Runter nach links unten, Umschalt+Links nach links oben, oder 9, 3, 1 und 7 des Ziffernblocks. Ein Buchstabe und eine Ziffer, etwa e3, gehen zu diesem Feld. Leertaste oder Eingabe wählt einen Stein und zieht ihn, Esc hebt die Auswahl auf. M nennt die Züge, P die Steine, N ihre Anzahl, L wiederholt die letzte Meldung. F2 beginnt ein neues Spiel.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer - Easy</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Computer - leicht</translation>
    </message>
    <message>
        <source>Computer - Normal</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Computer - normal</translation>
    </message>
    <message>
        <source>Computer - Hard</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Computer - schwer</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>YesNoBox</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;Nein</translation>
    </message>
</context>
</TS>
