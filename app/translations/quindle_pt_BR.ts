<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written by the Quindle authors</source>
        <translation>Escrito pelos autores do Quindle</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>white man</source>
        <translation>peça branca</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>dama branca</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>peça preta</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>dama preta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1 light square</source>
        <translation>%1 casa clara</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, selecionada</translation>
    </message>
    <message>
        <source>, move target</source>
        <translation>, destino</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 captura %2</translation>
    </message>
    <message>
        <source>crowned</source>
        <translation>coroada</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>White: %1.</source>
        <translation>Brancas: %1.</translation>
    </message>
    <message>
        <source>Black: %1.</source>
        <translation>Pretas: %1.</translation>
    </message>
    <message>
        <source>%1 selected, can move to %2.</source>
        <translation>%1 selecionada, pode ir para %2.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Vez das brancas.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Vez das pretas.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Brancas vencem.</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Pretas vencem.</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Empate.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Novo jogo.</translation>
    </message>
</context>
<context>
    <name>GameOverBox</name>
    <message>
        <source>White wins. Play again?</source>
        <extracomment>The question at the end of a game: Yes starts a new one, No ends the program.</extracomment>
        <translation>As brancas vencem. Jogar de novo?</translation>
    </message>
    <message>
        <source>Black wins. Play again?</source>
        <translation>As pretas vencem. Jogar de novo?</translation>
    </message>
    <message>
        <source>Draw. Play again?</source>
        <translation>Empate. Jogar de novo?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fim de jogo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferências...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Brancas</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer - Easy</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Máquina - fácil</translation>
    </message>
    <message>
        <source>Computer - Normal</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Máquina - normal</translation>
    </message>
    <message>
        <source>Computer - Hard</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Máquina - difícil</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Pretas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>YesNoBox</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;Não</translation>
    </message>
</context>
</TS>
