<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Contrast</name>
    <message>
        <source>Hard to read: these colors have a contrast of only %1:1.</source>
        <extracomment>Shown under the colour choices; %1 is the contrast ratio, as in &quot;1.5:1&quot;.</extracomment>
        <translation>Schwer zu lesen: Diese Farben haben einen Kontrast von nur %1:1.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Es kann keine Zeile eingefügt werden</translation>
    </message>
    <message>
        <source>Text greater than 32K</source>
        <translation>Der Text ist größer als 32 KB</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Ein gesperrtes oder unsichtbares Fenster kann nicht aktiviert werden</translation>
    </message>
    <message>
        <source>Operation aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
</context>
<context>
    <name>HtmlPageGenerator</name>
    <message>
        <source>Is it ok to copy the picture: %1 to the location of the HTML file?</source>
        <extracomment>Asked before a picture or background image is copied beside the written page; %1 is the image&apos;s full path.</extracomment>
        <translation>Darf das Bild %1 in den Ordner der HTML-Datei kopiert werden?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <extracomment>%1 is the full path of a file beside the written page.</extracomment>
        <translation>Die Datei %1 gibt es schon. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>ModalProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>Here are some links:</source>
        <extracomment>A heading of the written Web page, above the list of the author&apos;s links.</extracomment>
        <translation>Hier sind einige Links:</translation>
    </message>
    <message>
        <source>Dorvel&apos;s Homepage</source>
        <extracomment>The title of the first link of every written Web page: the maker&apos;s own home page.</extracomment>
        <translation>Die Homepage von Dorvel</translation>
    </message>
    <message>
        <source>You can reach me by e-mail at: %1</source>
        <extracomment>A sentence of the written Web page; %1 is the author&apos;s e-mail address as a link.</extracomment>
        <translation>Sie erreichen mich per E-Mail unter: %1</translation>
    </message>
    <message>
        <source>This Web Page was created on %1 with %2</source>
        <extracomment>The last line of every written Web page; %1 is today&apos;s date, %2 the program&apos;s name as a link to its home page.</extracomment>
        <translation>Diese Webseite wurde am %1 erstellt mit %2</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>The path %1 is longer than %2 characters. Please choose a shorter one.</source>
        <translation>Der Pfad %1 ist länger als %2 Zeichen. Bitte wählen Sie einen kürzeren.</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <source>Version 1.0 16-bit</source>
        <translation>Version 1.0 16 Bit</translation>
    </message>
    <message>
        <source>by the Dorvel team</source>
        <translation>vom Dorvel-Team</translation>
    </message>
</context>
</TS>
