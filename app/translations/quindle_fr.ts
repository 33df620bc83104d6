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
    <name>BoardWords</name>
    <message>
        <source>white man</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>dame blanche</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>dame noire</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 light square</source>
        <translation>%1 case claire</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, sélectionné</translation>
    </message>
    <message>
        <source>, move target</source>
        <translation>, case d’arrivée</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 prend %2</translation>
    </message>
    <message>
        <source>crowned</source>
        <translation>promu dame</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>White: %1.</source>
        <translation>Blancs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Black: %1.</source>
        <translation>Noirs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 selected, can move to %2.</source>
        <translation>%1 sélectionné, peut aller en %2.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Aux Blancs de jouer.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Aux Noirs de jouer.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Les Blancs gagnent.</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Les Noirs gagnent.</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Partie nulle.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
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
    <message>
        <source>Board</source>
        <translation>Damier</translation>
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
