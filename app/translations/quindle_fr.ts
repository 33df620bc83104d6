<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Quindle authors</source>
        <translation>Écrit par les auteurs de Quindle</translation>
    </message>
</context>
<context>
    <name>GameOverBox</name>
    <message>
        <source>White wins. Play again?</source>
        <extracomment>The question at the end of a game: Yes starts a new one, No ends the program.</extracomment>
        <translation>Les Blancs gagnent. Rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>Black wins. Play again?</source>
        <translation>Les Noirs gagnent. Rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>Draw. Play again?</source>
        <translation>Partie nulle. Rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer - Easy</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Ordinateur - faible</translation>
    </message>
    <message>
        <source>Computer - Normal</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Ordinateur - moyen</translation>
    </message>
    <message>
        <source>Computer - Hard</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Ordinateur - fort</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>YesNoBox</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;Non</translation>
    </message>
</context>
</TS>
