<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Quindle authors</source>
        <translation>Scritto dagli autori di Quindle</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>white man</source>
        <translation>pedina bianca</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>dama bianca</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>pedina nera</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>dama nera</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1 light square</source>
        <translation>%1 casella chiara</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, selezionata</translation>
    </message>
    <message>
        <source>, move target</source>
        <translation>, destinazione</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 prende %2</translation>
    </message>
    <message>
        <source>crowned</source>
        <translation>promossa a dama</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>White: %1.</source>
        <translation>Bianco: %1.</translation>
    </message>
    <message>
        <source>Black: %1.</source>
        <translation>Nero: %1.</translation>
    </message>
    <message>
        <source>%1 selected, can move to %2.</source>
        <translation>%1 selezionata, può andare in %2.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Muove il Bianco.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Muove il Nero.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Vince il Bianco.</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Vince il Nero.</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Patta.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
</context>
<context>
    <name>GameOverBox</name>
    <message>
        <source>White wins. Play again?</source>
        <extracomment>The question at the end of a game: Yes starts a new one, No ends the program.</extracomment>
        <translation>Vince il Bianco. Giocare ancora?</translation>
    </message>
    <message>
        <source>Black wins. Play again?</source>
        <translation>Vince il Nero. Giocare ancora?</translation>
    </message>
    <message>
        <source>Draw. Play again?</source>
        <translation>Patta. Giocare ancora?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferenze...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Damiera</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Umano</translation>
    </message>
    <message>
        <source>Computer - Easy</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Computer - facile</translation>
    </message>
    <message>
        <source>Computer - Normal</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Computer - medio</translation>
    </message>
    <message>
        <source>Computer - Hard</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Computer - difficile</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>YesNoBox</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;No</translation>
    </message>
</context>
</TS>
