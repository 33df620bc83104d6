<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Written by the Quindle authors</source>
        <translation>Escrito por los autores de Quindle</translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>white man</source>
        <translation>ficha blanca</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>dama blanca</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>ficha negra</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>dama negra</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1 light square</source>
        <translation>%1 casilla clara</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, seleccionada</translation>
    </message>
    <message>
        <source>, move target</source>
        <translation>, destino</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 captura %2</translation>
    </message>
    <message>
        <source>crowned</source>
        <translation>coronada</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>White: %1.</source>
        <translation>Blancas: %1.</translation>
    </message>
    <message>
        <source>Black: %1.</source>
        <translation>Negras: %1.</translation>
    </message>
    <message>
        <source>%1 selected, can move to %2.</source>
        <translation>%1 seleccionada, puede ir a %2.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Juegan las blancas.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Juegan las negras.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Ganan las blancas.</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Ganan las negras.</translation>
    </message>
    <message>
        <source>Draw.</source>
        <translation>Tablas.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nueva partida.</translation>
    </message>
</context>
<context>
    <name>GameOverBox</name>
    <message>
        <source>White wins. Play again?</source>
        <extracomment>The question at the end of a game: Yes starts a new one, No ends the program.</extracomment>
        <translation>Ganan las blancas. ¿Jugar otra vez?</translation>
    </message>
    <message>
        <source>Black wins. Play again?</source>
        <translation>Ganan las negras. ¿Jugar otra vez?</translation>
    </message>
    <message>
        <source>Draw. Play again?</source>
        <translation>Tablas. ¿Jugar otra vez?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Human</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer - Easy</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Ordenador - fácil</translation>
    </message>
    <message>
        <source>Computer - Normal</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Ordenador - medio</translation>
    </message>
    <message>
        <source>Computer - Hard</source>
        <extracomment>A player level. Its radio button has about 109 pixels for the text in the fixed-size dialog; the English needs 106.</extracomment>
        <translation>Ordenador - difícil</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>An answer to the game-over question; the &amp; marks its access key.</extracomment>
        <translation>&amp;No</translation>
    </message>
</context>
</TS>
