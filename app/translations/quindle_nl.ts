<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Quindle authors</source>
        <translation>Geschreven door de auteurs van Quindle</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>white man</source>
        <translation>witte schijf</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>witte dam</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>zwarte schijf</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>zwarte dam</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1 light square</source>
        <translation>%1 licht veld</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, geselecteerd</translation>
    </message>
    <message>
        <source>, move target</source>
        <translation>, doelveld</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 naar %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 slaat %2</translation>
    </message>
    <message>
        <source>crowned</source>
        <translation>tot dam</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>White: %1.</source>
        <translation>Wit: %1.</translation>
    </message>
    <message>
        <source>Black: %1.</source>
        <translation>Zwart: %1.</translation>
    </message>
    <message>
        <source>%1 selected, can move to %2.</source>
        <translation>%1 geselecteerd, kan naar %2.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Wit aan zet.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Zwart aan zet.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Wit wint.</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Zwart wint.</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Remise.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nieuw spel.</translation>
    </message>
</context>
<context>
    <name>GameOverBox</name>
    <message>
        <source>White wins. Play again?</source>
        <extracomment>The question at the end of a game: Yes starts a new one, No ends the program.</extracomment>
        <translation>Wit wint. Opnieuw spelen?</translation>
    </message>
    <message>
        <source>Black wins. Play again?</source>
        <translation>Zwart wint. Opnieuw spelen?</translation>
    </message>
    <message>
        <source>Draw. Play again?</source>
        <translation>Remise. Opnieuw spelen?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partij afgelopen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuwe partij</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Voorkeuren...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Computer - Easy</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Computer - zwak</translation>
    </message>
    <message>
        <source>Computer - Normal</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Computer - middel</translation>
    </message>
    <message>
        <source>Computer - Hard</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Computer - sterk</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>&amp;Nee</translation>
    </message>
</context>
</TS>
