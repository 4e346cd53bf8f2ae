<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Contrast</name>
    <message>
        <source>Hard to read: these colors have a contrast of only %1:1.</source>
        <extracomment>Shown under the colour choices; %1 is the contrast ratio, as in &quot;1.5:1&quot;.</extracomment>
        <translation>Difícil de leer: estos colores solo tienen un contraste de %1:1.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error al escribir</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error al leer</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>No se puede añadir una línea</translation>
    </message>
    <message>
        <source>Text greater than 32K</source>
        <translation>El texto ocupa más de 32 KB</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>No se puede activar una ventana desactivada o invisible</translation>
    </message>
    <message>
        <source>Operation aborted</source>
        <translation>Operación cancelada</translation>
    </message>
</context>
<context>
    <name>HtmlPageGenerator</name>
    <message>
        <source>Is it ok to copy the picture: %1 to the location of the HTML file?</source>
        <extracomment>Asked before a picture or background image is copied beside the written page; %1 is the image&apos;s full path.</extracomment>
        <translation>¿Quiere copiar la imagen %1 a la carpeta del archivo HTML?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <extracomment>%1 is the full path of a file beside the written page.</extracomment>
        <translation>El archivo %1 ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>ModalProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>Here are some links:</source>
        <extracomment>A heading of the written Web page, above the list of the author&apos;s links.</extracomment>
        <translation>Aquí tienes algunos enlaces:</translation>
    </message>
    <message>
        <source>Dorvel&apos;s Homepage</source>
        <extracomment>The title of the first link of every written Web page: the maker&apos;s own home page.</extracomment>
        <translation>La página de Dorvel</translation>
    </message>
    <message>
        <source>You can reach me by e-mail at: %1</source>
        <extracomment>A sentence of the written Web page; %1 is the author&apos;s e-mail address as a link.</extracomment>
        <translation>Puedes escribirme a esta dirección: %1</translation>
    </message>
    <message>
        <source>This Web Page was created on %1 with %2</source>
        <extracomment>The last line of every written Web page; %1 is today&apos;s date, %2 the program&apos;s name as a link to its home page.</extracomment>
        <translation>Esta página web se creó el %1 con %2</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The path %1 is longer than %2 characters. Please choose a shorter one.</source>
        <translation>La ruta %1 tiene más de %2 caracteres. Elija una más corta, por favor.</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <source>Version 1.0 16-bit</source>
        <translation>Versión 1.0 de 16 bits</translation>
    </message>
    <message>
        <source>by the Dorvel team</source>
        <translation>del equipo Dorvel</translation>
    </message>
</context>
</TS>
