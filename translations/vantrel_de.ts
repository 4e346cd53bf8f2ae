<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackgroundUpload</name>
    <message>
        <source>This server address sends your password unencrypted. Do you want to continue?</source>
        <translation>Über diese Serveradresse wird Ihr Passwort unverschlüsselt gesendet. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <extracomment>The progress dialog of an upload; %1 is the name of the file going up.</extracomment>
        <translation>%1 wird hochgeladen&#xa0;…</translation>
    </message>
    <message>
        <source>The server %1 (port %2) is not known. Its %3 key fingerprint is %4. Do you trust it?</source>
        <extracomment>%1 is the server&apos;s name, %2 its port, %3 the kind of its key (as &quot;ED25519&quot;), %4 the key&apos;s fingerprint.</extracomment>
        <translation>Der Server %1 (Port %2) ist nicht bekannt. Sein %3-Schlüssel hat den Fingerabdruck %4. Vertrauen Sie ihm?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A wizard that builds one Web page without HTML.</source>
        <translation>Ein Assistent, der ganz ohne HTML eine Webseite erstellt.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>A page HTML Vantrel wrote, opened to be changed.</source>
        <translation>Eine von HTML Vantrel geschriebene Seite, die zum Ändern geöffnet wird.</translation>
    </message>
    <message>
        <source>Only one page can be opened at a time.</source>
        <translation>Es kann nur eine Seite auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>page</source>
        <extracomment>The name of the command line&apos;s one argument, in the help&apos;s list of arguments.</extracomment>
        <translation>Seite</translation>
    </message>
    <message>
        <source>[page]</source>
        <extracomment>The command line&apos;s one argument in the help&apos;s usage line, after &quot;[options]&quot;.</extracomment>
        <translation>[Seite]</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>Hard to read: these colors have a contrast of only %1:1.</source>
        <extracomment>Shown under the colour choices; %1 is the contrast ratio, as in &quot;1.5:1&quot;.</extracomment>
        <translation>Schwer zu lesen: Diese Farben haben einen Kontrast von nur %1:1.</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>No Web browser could be started to show %1</source>
        <extracomment>%1 is the full path of the page to be shown, or its Web address (the preview&apos;s, or the page on the Web).</extracomment>
        <translation>Es konnte kein Browser gestartet werden, um %1 anzuzeigen</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>HTML Vantrel needs a graphical desktop: no display could be opened.</source>
        <translation>HTML Vantrel braucht eine grafische Oberfläche: Es konnte kein Bildschirm geöffnet werden.</translation>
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
        <translation>Ein deaktiviertes oder unsichtbares Fenster kann nicht aktiviert werden</translation>
    </message>
    <message>
        <source>Operation aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>The page %1 was not written by HTML Vantrel, or it was changed since, so it cannot be opened</source>
        <translation>Die Seite %1 wurde nicht von HTML Vantrel geschrieben oder seitdem geändert und kann deshalb nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: line %2 is not what HTML Vantrel writes</source>
        <extracomment>%1 is the refusal above, %2 the number of the line that differs.</extracomment>
        <translation>%1: Zeile %2 ist nicht das, was HTML Vantrel schreibt</translation>
    </message>
</context>
<context>
    <name>FileProgressWatch</name>
    <message>
        <source>Copying %1...</source>
        <extracomment>The progress dialog of a long picture copy; %1 is the picture&apos;s name.</extracomment>
        <translation>%1 wird kopiert&#xa0;…</translation>
    </message>
</context>
<context>
    <name>GitPublisher</name>
    <message>
        <source>%1 cannot be a file&apos;s name in a repository</source>
        <extracomment>Why an upload did not work; %1 is a file&apos;s name.</extracomment>
        <translation>%1 kann in einem Repository kein Dateiname sein</translation>
    </message>
</context>
<context>
    <name>ImageCopies</name>
    <message>
        <source>Is it ok to copy the picture: %1 to the location of the HTML file?</source>
        <extracomment>Asked before a picture or background image is copied beside the written page; %1 is the image&apos;s full path.</extracomment>
        <translation>Darf das Bild %1 in den Ordner der HTML-Datei kopiert werden?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <extracomment>%1 is the full path of a file beside the written page.</extracomment>
        <translation>Die Datei %1 ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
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
    <name>PageControls</name>
    <message>
        <source>with a width of</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Change this to change the width of the line</source>
        <translation>Hier stellen Sie die Breite der Linie ein</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>The letter before the colour&apos;s red box.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>%1 red</source>
        <extracomment>The name of a colour&apos;s red box; %1 is the colour&apos;s name, as &quot;Text color&quot;.</extracomment>
        <translation>%1 Rot</translation>
    </message>
    <message>
        <source>Change the red value</source>
        <translation>Ändern Sie den Rotanteil</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The letter before the colour&apos;s green box.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>The name of a colour&apos;s green box; %1 is the colour&apos;s name, as &quot;Text color&quot;.</extracomment>
        <translation>%1 Grün</translation>
    </message>
    <message>
        <source>Change the green value</source>
        <translation>Ändern Sie den Grünanteil</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The letter before the colour&apos;s blue box.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <extracomment>The name of a colour&apos;s blue box; %1 is the colour&apos;s name, as &quot;Text color&quot;.</extracomment>
        <translation>%1 Blau</translation>
    </message>
    <message>
        <source>Change the blue value</source>
        <translation>Ändern Sie den Blauanteil</translation>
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
        <translation>Diese Webseite wurde am %1 mit %2 erstellt</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1 16-bit</source>
        <translation>Version %1 16 Bit</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Put my page on the Web</source>
        <translation>Meine Seite ins Web stellen</translation>
    </message>
    <message>
        <source>Remember this server and user name (never the password)</source>
        <translation>Server und Benutzernamen merken (nie das Passwort)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse des Servers</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Address of that folder on the Web</source>
        <translation>Adresse dieses Ordners im Web</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Write the branch your Pages service shows, as in its settings (often main or gh-pages); left empty, the repository&apos;s own branch is used. Over https://, the password is an access token of your Git host.</source>
        <translation>Schreiben Sie den Zweig, den Ihr Pages-Dienst zeigt, wie in seinen Einstellungen (oft main oder gh-pages); leer bleibt es beim eigenen Zweig des Repositorys. Über https:// ist das Passwort ein Zugriffstoken Ihres Git-Anbieters.</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Zweig</translation>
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
    <name>RemoteFolder</name>
    <message>
        <source>the connection could not be prepared</source>
        <extracomment>Why an upload did not work.</extracomment>
        <translation>die Verbindung konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>the server answered with the code %1</source>
        <extracomment>Why an upload did not work; %1 is the number the server answered with.</extracomment>
        <translation>der Server antwortete mit dem Code %1</translation>
    </message>
    <message>
        <source>the server&apos;s answer could not be read</source>
        <extracomment>Why an upload did not work.</extracomment>
        <translation>die Antwort des Servers ließ sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>All Images|*.gif;*.jpg|GIF Images|*.gif|JPG Images|*.jpg|All files|*.*</source>
        <extracomment>Filters of the picture dialogs: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on.</extracomment>
        <translation>Alle Bilder|*.gif;*.jpg|GIF-Bilder|*.gif|JPG-Bilder|*.jpg|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Locate Picture</source>
        <translation>Bild suchen</translation>
    </message>
    <message>
        <source>Locate Background Image</source>
        <translation>Hintergrundbild suchen</translation>
    </message>
    <message>
        <source>Load Text From File</source>
        <translation>Text aus Datei laden</translation>
    </message>
    <message>
        <source>Text files|*.txt|All files|*.*</source>
        <translation>Textdateien|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Save HTML As</source>
        <translation>HTML speichern unter</translation>
    </message>
    <message>
        <source>HTML files|*.htm|All files|*.*</source>
        <translation>HTML-Dateien|*.htm|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>by the Dorvel team</source>
        <translation>vom Dorvel-Team</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button of the window&apos;s lower row, beside a picture; &quot;&amp;&quot; marks its access letter, which no control of any page may share.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button of the window&apos;s lower row, beside a picture; &quot;&amp;&quot; marks its access letter, which no control of any page may share.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Begi&amp;n</source>
        <extracomment>A button of the window&apos;s lower row, beside a picture; &quot;&amp;&quot; marks its access letter, which no control of any page may share.</extracomment>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Do you really want to Quit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Fi&amp;nish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>I want the standard background color.</source>
        <translation>Normale Hintergrundfarbe nehmen</translation>
    </message>
    <message>
        <source>Check this to use the standard background color</source>
        <translation>Wählen Sie diese Option, um die normale Hintergrundfarbe zu nehmen</translation>
    </message>
    <message>
        <source>I want a custom background color...</source>
        <translation>Eigene Hintergrundfarbe wählen&#xa0;…</translation>
    </message>
    <message>
        <source>Check this to choose a custom background color</source>
        <translation>Wählen Sie diese Option, um eine eigene Hintergrundfarbe auszusuchen</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Choose background color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Click this to select a custom color</source>
        <translation>Klicken Sie hier, um eine eigene Farbe zu wählen</translation>
    </message>
    <message>
        <source>I want a background image...</source>
        <translation>Hintergrundbild wählen&#xa0;…</translation>
    </message>
    <message>
        <source>Check this to choose a background image</source>
        <translation>Wählen Sie diese Option, um ein Hintergrundbild auszusuchen</translation>
    </message>
    <message>
        <source>Background image location</source>
        <translation>Ort des Hintergrundbildes</translation>
    </message>
    <message>
        <source>I want a different color text...</source>
        <translation>Andere Textfarbe wählen&#xa0;…</translation>
    </message>
    <message>
        <source>Check this to choose a custom text color</source>
        <translation>Kreuzen Sie das an, um eine eigene Textfarbe zu wählen</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Choose text color</source>
        <translation>Textfarbe wählen</translation>
    </message>
    <message>
        <source>Click this to select a custom text color</source>
        <translation>Klicken Sie hier, um eine eigene Textfarbe zu wählen</translation>
    </message>
    <message>
        <source>I want to include my e-mail address...</source>
        <translation>Meine E-Mail-Adresse angeben&#xa0;…</translation>
    </message>
    <message>
        <source>Check this to include an e-mail address</source>
        <translation>Kreuzen Sie das an, um eine E-Mail-Adresse anzugeben</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Enter an e-mail address here</source>
        <translation>Geben Sie hier eine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>There, wasn&apos;t that easy. Now all you have to do is press Fi&amp;nish to choose a filename for your HTML document, and then you are free to master the World Wide Web.</source>
        <translation>Na, war das nicht einfach? Jetzt klicken Sie nur noch auf &amp;Fertig und wählen einen Dateinamen für Ihr HTML-Dokument, und schon kann Ihnen das World Wide Web gehören.</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Click this to see your page in your Web browser before you save it</source>
        <translation>Klicken Sie hier, um Ihre Seite vor dem Speichern im Browser anzusehen</translation>
    </message>
    <message>
        <source>You have not entered your e-mail address. Do you want to continue?</source>
        <translation>Sie haben Ihre E-Mail-Adresse nicht eingegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Thank You for using %1.</source>
        <translation>Danke, dass Sie %1 benutzen.</translation>
    </message>
    <message>
        <source>Your HTML document was created succcesfully. It is located at:</source>
        <translation>Ihr HTML-Dokument wurde erstellt. Sie finden es hier:</translation>
    </message>
    <message>
        <source>Now you can view your page in any Web viewer such as Internet Explorer or Netscape Navigator. You can upload your HTML file to  a Web Server so others on the Internet can view your page.</source>
        <translation>Jetzt können Sie Ihre Seite in jedem Browser ansehen, etwa im Internet Explorer oder Netscape Navigator. Legen Sie die HTML-Datei auf einen Webserver, dann sieht sie jeder im Internet.</translation>
    </message>
    <message>
        <source>&amp;View page</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>Click this to open your page in your Web browser</source>
        <translation>Klicken Sie hier, um Ihre Seite im Browser zu öffnen</translation>
    </message>
    <message>
        <source>Please Select the type of HTML formatting you want to have in your Web page.</source>
        <translation>Bitte wählen Sie, für welchen Browser Ihre Webseite gestaltet werden soll.</translation>
    </message>
    <message>
        <source>N&amp;etscape Navigator</source>
        <translation>N&amp;etscape Navigator</translation>
    </message>
    <message>
        <source>&amp;Microsoft Internet Explorer</source>
        <translation>&amp;Microsoft Internet Explorer</translation>
    </message>
    <message>
        <source>I want a list of links...</source>
        <translation>Liste mit Links einfügen&#xa0;…</translation>
    </message>
    <message>
        <source>Check this to include a list of links</source>
        <translation>Kreuzen Sie das an, um eine Liste mit Links einzufügen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Link title</source>
        <translation>Titel des Links</translation>
    </message>
    <message>
        <source>Enter the link title here</source>
        <translation>Geben Sie hier den Titel des Links ein</translation>
    </message>
    <message>
        <source>Link URL</source>
        <translation>Adresse des Links</translation>
    </message>
    <message>
        <source>Enter the link URL here</source>
        <translation>Geben Sie hier die Adresse des Links ein</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Click here to add the title and URL to the list</source>
        <translation>Klicken Sie hier, um Titel und Adresse in die Liste aufzunehmen</translation>
    </message>
    <message>
        <source>Links added</source>
        <translation>Hinzugefügte Links</translation>
    </message>
    <message>
        <source>I want a line below my links</source>
        <translation>Linie unter den Links ziehen</translation>
    </message>
    <message>
        <source>Check this to include a line below the links</source>
        <translation>Kreuzen Sie das an, um eine Linie unter die Links zu setzen</translation>
    </message>
    <message>
        <source>Links rule width</source>
        <translation>Breite der Linie unter den Links</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>There is a limit of 10 links.</source>
        <translation>Es sind höchstens 10 Links möglich.</translation>
    </message>
    <message>
        <source>You have not entered any links. Do you want to continue?</source>
        <translation>Sie haben keine Links eingegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Choose the background of your page:</source>
        <translation>Wählen Sie den Hintergrund Ihrer Seite:</translation>
    </message>
    <message>
        <source>Microsoft background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Choose microsoft background color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>I want my page to start right at the window&apos;s &amp;edge</source>
        <translation>Seite direkt am Fenster&amp;rand beginnen</translation>
    </message>
    <message>
        <source>Almost done! You can add a paragraph to your page.</source>
        <translation>Fast geschafft! Sie können Ihrer Seite noch einen Absatz geben.</translation>
    </message>
    <message>
        <source>I want to include a &amp;paragraph...</source>
        <translation>&amp;Absatz einfügen&#xa0;…</translation>
    </message>
    <message>
        <source>Type your paragraph here</source>
        <translation>Schreiben Sie hier Ihren Absatz</translation>
    </message>
    <message>
        <source>Microsoft paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>You have not entered a paragraph. Do you want to continue?</source>
        <translation>Sie haben keinen Absatz eingegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Internet Explorer can move a line of text across your page.</source>
        <translation>Der Internet Explorer kann eine Textzeile über Ihre Seite wandern lassen.</translation>
    </message>
    <message>
        <source>I want a &amp;scrolling text...</source>
        <translation>Lauf&amp;text einfügen&#xa0;…</translation>
    </message>
    <message>
        <source>Microsoft scrolling text</source>
        <translation>Lauftext</translation>
    </message>
    <message>
        <source>Welcome to my Home Page!</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Willkommen auf meiner Homepage!</translation>
    </message>
    <message>
        <source>Enter the text that scrolls across your page</source>
        <translation>Geben Sie den Text ein, der über Ihre Seite läuft</translation>
    </message>
    <message>
        <source>It scrolls from right to &amp;left</source>
        <translation>Von rechts nach &amp;links</translation>
    </message>
    <message>
        <source>It scrolls from left to &amp;right</source>
        <translation>Von links nach &amp;rechts</translation>
    </message>
    <message>
        <source>It goes back and &amp;forth</source>
        <translation>&amp;Hin und her</translation>
    </message>
    <message>
        <source>You have not entered a scrolling text. Do you want to continue?</source>
        <translation>Sie haben keinen Lauftext eingegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>I want my title to be:</source>
        <translation>Titel der Seite:</translation>
    </message>
    <message>
        <source>Microsoft title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>My very own Home Page</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Meine eigene Homepage</translation>
    </message>
    <message>
        <source>Enter the title of your page here</source>
        <translation>Geben Sie hier den Titel Ihrer Seite ein</translation>
    </message>
    <message>
        <source>I want a &amp;headline...</source>
        <translation>Ü&amp;berschrift einfügen&#xa0;…</translation>
    </message>
    <message>
        <source>Microsoft headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>My Headline</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Meine Überschrift</translation>
    </message>
    <message>
        <source>Enter your headline here</source>
        <translation>Geben Sie hier Ihre Überschrift ein</translation>
    </message>
    <message>
        <source>I want my page written in the font:</source>
        <translation>Schrift der Seite:</translation>
    </message>
    <message>
        <source>Choose the font of your page</source>
        <translation>Wählen Sie die Schrift Ihrer Seite</translation>
    </message>
    <message>
        <source>Microsoft font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Internet Explorer: %1</source>
        <extracomment>The name assistive tools give the first page of the Internet Explorer style; %1 is its first label.</extracomment>
        <translation>Internet Explorer: %1</translation>
    </message>
    <message>
        <source>I want to include a paragraph...</source>
        <translation>Absatz einfügen&#xa0;…</translation>
    </message>
    <message>
        <source>Check this to include a paragraph</source>
        <translation>Kreuzen Sie das an, um einen Absatz einzufügen</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden&#xa0;…</translation>
    </message>
    <message>
        <source>Click this to import text from a file</source>
        <translation>Klicken Sie hier, um Text aus einer Datei zu laden</translation>
    </message>
    <message>
        <source>Enter the paragraph here</source>
        <translation>Geben Sie hier den Absatz ein</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>I want a line below my paragraph</source>
        <translation>Linie unter dem Absatz ziehen</translation>
    </message>
    <message>
        <source>Check this to include a line below the paragraph</source>
        <translation>Kreuzen Sie das an, um eine Linie unter den Absatz zu setzen</translation>
    </message>
    <message>
        <source>Paragraph rule width</source>
        <translation>Breite der Linie unter dem Absatz</translation>
    </message>
    <message>
        <source>You have not entered a title. Do you want to continue?</source>
        <translation>Sie haben keinen Titel eingegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>You have not entered a headline. Do you want to continue?</source>
        <translation>Sie haben keine Überschrift eingegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>I want a sub-headline...</source>
        <translation>Untertitel einfügen&#xa0;…</translation>
    </message>
    <message>
        <source>Check this to have a sub-headline</source>
        <translation>Kreuzen Sie das an, um einen Untertitel zu haben</translation>
    </message>
    <message>
        <source>Sub-headline</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>My sub-headline</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Mein Untertitel</translation>
    </message>
    <message>
        <source>Enter the sub-headline here</source>
        <translation>Geben Sie hier den Untertitel ein</translation>
    </message>
    <message>
        <source>I want a line below my sub-headline</source>
        <translation>Linie unter dem Untertitel ziehen</translation>
    </message>
    <message>
        <source>Check this to include a line below the sub-headline</source>
        <translation>Kreuzen Sie das an, um eine Linie unter den Untertitel zu setzen</translation>
    </message>
    <message>
        <source>Sub-headline rule width</source>
        <translation>Breite der Linie unter dem Untertitel</translation>
    </message>
    <message>
        <source>I want a picture on my page...</source>
        <translation>Bild auf der Seite einfügen&#xa0;…</translation>
    </message>
    <message>
        <source>Check this to include a picture</source>
        <translation>Kreuzen Sie das an, um ein Bild einzufügen</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Ort des Bildes</translation>
    </message>
    <message>
        <source>I want my picture centered.</source>
        <translation>Bild zentrieren</translation>
    </message>
    <message>
        <source>Check this to center the picture</source>
        <translation>Kreuzen Sie das an, um das Bild zu zentrieren</translation>
    </message>
    <message>
        <source>I want a line below my picture</source>
        <translation>Linie unter dem Bild ziehen</translation>
    </message>
    <message>
        <source>Check this to include a line below the picture</source>
        <translation>Kreuzen Sie das an, um eine Linie unter das Bild zu setzen</translation>
    </message>
    <message>
        <source>Picture rule width</source>
        <translation>Breite der Linie unter dem Bild</translation>
    </message>
    <message>
        <source>You have not entered a sub-headline. Do you want to continue?</source>
        <translation>Sie haben keinen Untertitel eingegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>You have not entered a picture location. Do you want to continue?</source>
        <translation>Sie haben nicht angegeben, wo das Bild liegt. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Enter title here</source>
        <translation>Geben Sie hier den Titel ein</translation>
    </message>
    <message>
        <source>I want a headline...</source>
        <translation>Überschrift einfügen&#xa0;…</translation>
    </message>
    <message>
        <source>Check this to have a headline</source>
        <translation>Kreuzen Sie das an, um eine Überschrift zu haben</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Enter headline here</source>
        <translation>Geben Sie hier die Überschrift ein</translation>
    </message>
    <message>
        <source>Make my headline the same as my title</source>
        <translation>Titel als Überschrift übernehmen</translation>
    </message>
    <message>
        <source>Click to make the headline the same as the title</source>
        <translation>Klicken Sie hier, um den Titel als Überschrift zu übernehmen</translation>
    </message>
    <message>
        <source>I want my headline centered.</source>
        <translation>Überschrift zentrieren</translation>
    </message>
    <message>
        <source>Check this to center the headline</source>
        <translation>Kreuzen Sie das an, um die Überschrift zu zentrieren</translation>
    </message>
    <message>
        <source>I want a line below my headline</source>
        <translation>Linie unter der Überschrift ziehen</translation>
    </message>
    <message>
        <source>Check this to include a line below the headline</source>
        <translation>Kreuzen Sie das an, um eine Linie unter die Überschrift zu setzen</translation>
    </message>
    <message>
        <source>Headline rule width</source>
        <translation>Breite der Linie unter der Überschrift</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>The greeting&apos;s first letter, drawn large; the rest of the word follows it.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>elcome to:</source>
        <extracomment>The rest of the greeting&apos;s first word, after its first letter drawn large.</extracomment>
        <translation>illkommen bei:</translation>
    </message>
    <message>
        <source>Follow the simple step by step wizard to create a professional looking Web page.</source>
        <translation>Folgen Sie dem einfachen Assistenten Schritt für Schritt, und Sie erhalten eine Webseite, die professionell aussieht.</translation>
    </message>
    <message>
        <source>Press &amp;Begin to continue</source>
        <translation>Klicken Sie auf &amp;Beginnen</translation>
    </message>
    <message>
        <source>Check this to start your page right at the window&apos;s edge</source>
        <translation>Kreuzen Sie das an, damit Ihre Seite direkt am Fensterrand beginnt</translation>
    </message>
    <message>
        <source>Check this to have a scrolling text</source>
        <translation>Kreuzen Sie das an, um einen Lauftext zu haben</translation>
    </message>
    <message>
        <source>Check this to scroll the text from right to left</source>
        <translation>Wählen Sie diese Option, damit der Text von rechts nach links läuft</translation>
    </message>
    <message>
        <source>Check this to scroll the text from left to right</source>
        <translation>Wählen Sie diese Option, damit der Text von links nach rechts läuft</translation>
    </message>
    <message>
        <source>Check this to move the text back and forth</source>
        <translation>Wählen Sie diese Option, damit der Text hin und her läuft</translation>
    </message>
    <message>
        <source>Your page was put on %1.</source>
        <extracomment>%1 is the server&apos;s address as the user typed it.</extracomment>
        <translation>Ihre Seite liegt jetzt auf %1.</translation>
    </message>
    <message>
        <source>View it on the Web</source>
        <translation>Im Web ansehen</translation>
    </message>
    <message>
        <source>Put on the &amp;Web...</source>
        <translation>Ins &amp;Web stellen&#xa0;…</translation>
    </message>
    <message>
        <source>Click this to copy your page and its pictures to your Web space</source>
        <translation>Klicken Sie hier, um Ihre Seite und ihre Bilder in Ihren Webspace zu kopieren</translation>
    </message>
    <message>
        <source>Make my page easy to read on &amp;phones</source>
        <translation>Seite für &amp;Handys gut lesbar machen</translation>
    </message>
    <message>
        <source>Check this so that your page fits the screen of a phone</source>
        <translation>Kreuzen Sie das an, damit Ihre Seite auf den Bildschirm eines Handys passt</translation>
    </message>
    <message>
        <source>Open HTML Page</source>
        <translation>HTML-Seite öffnen</translation>
    </message>
    <message>
        <source>HTML documents|*.htm;*.html|All files|*.*</source>
        <translation>HTML-Dokumente|*.htm;*.html|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>&amp;Open a page...</source>
        <translation>Seite ö&amp;ffnen&#xa0;…</translation>
    </message>
    <message>
        <source>Click this to change a page that HTML Vantrel wrote before</source>
        <translation>Klicken Sie hier, um eine Seite zu ändern, die HTML Vantrel schon einmal geschrieben hat</translation>
    </message>
    <message>
        <source>The picture %1 of this page is missing. Put it back, or choose another picture, before you finish the page.</source>
        <extracomment>Shown when a page is opened whose picture is gone; %1 is the picture&apos;s full path.</extracomment>
        <translation>Das Bild %1 dieser Seite fehlt. Legen Sie es wieder dorthin oder wählen Sie ein anderes Bild, bevor Sie die Seite fertigstellen.</translation>
    </message>
    <message>
        <source>The pictures %1 and %2 of this page are missing. Put them back, or choose other pictures, before you finish the page.</source>
        <extracomment>Shown when a page is opened whose background image and picture are both gone; %1 and %2 are their full paths.</extracomment>
        <translation>Die Bilder %1 und %2 dieser Seite fehlen. Legen Sie sie wieder dorthin oder wählen Sie andere Bilder, bevor Sie die Seite fertigstellen.</translation>
    </message>
    <message>
        <source>Describe the picture for visitors who cannot see it</source>
        <translation>Beschreiben Sie das Bild für Besucher, die es nicht sehen können</translation>
    </message>
    <message>
        <source>Say what the picture shows; leave this empty when it only decorates your page</source>
        <translation>Sagen Sie, was das Bild zeigt; lassen Sie das Feld leer, wenn es Ihre Seite nur schmückt</translation>
    </message>
    <message>
        <source>Make my pictures &amp;quick to load</source>
        <translation>Bilder schnell &amp;ladbar machen</translation>
    </message>
    <message>
        <source>Check this to make your pictures smaller and upright, without hidden camera data; the pictures you chose are not changed</source>
        <translation>Kreuzen Sie das an, damit Ihre Bilder kleiner und aufrecht sind, ohne versteckte Kameradaten; die gewählten Bilder selbst bleiben unverändert</translation>
    </message>
    <message>
        <source>Your page was put on the branch %2 of %1.</source>
        <extracomment>%1 is the repository&apos;s address, %2 the branch.</extracomment>
        <translation>Ihre Seite wurde auf den Zweig %2 von %1 gestellt.</translation>
    </message>
    <message>
        <source>Your page was already on the branch %2 of %1, so nothing was changed.</source>
        <extracomment>%1 is the repository&apos;s address, %2 the branch.</extracomment>
        <translation>Ihre Seite war schon auf dem Zweig %2 von %1, darum wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <source>by the Dorvel team</source>
        <translation>vom Dorvel-Team</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Nothing on the server was changed: your old files are still there as they were</source>
        <translation>Auf dem Server wurde nichts geändert: Ihre alten Dateien sind noch unverändert da</translation>
    </message>
    <message>
        <source>These files are already new on the server: %1</source>
        <extracomment>%1 lists the names of the files, separated by commas.</extracomment>
        <translation>Diese Dateien sind auf dem Server schon neu: %1</translation>
    </message>
    <message>
        <source>. These are still the old ones: %1</source>
        <extracomment>%1 lists the names of the files, separated by commas.</extracomment>
        <translation>. Diese sind noch die alten: %1</translation>
    </message>
    <message>
        <source>Please type the address of your server first, for instance sftp://example.org/public_html/</source>
        <translation>Bitte geben Sie zuerst die Adresse Ihres Servers ein, zum Beispiel sftp://example.org/public_html/</translation>
    </message>
    <message>
        <source>The server address starts with &quot;%1://&quot;, which this program cannot upload to. Use an address that starts with sftp://, ftps://, ftp:// or https://</source>
        <extracomment>%1 is the start of the typed address, as &quot;http&quot;.</extracomment>
        <translation>Die Serveradresse beginnt mit „%1://“, dorthin kann dieses Programm nicht hochladen. Nehmen Sie eine Adresse, die mit sftp://, ftps://, ftp:// oder https:// beginnt</translation>
    </message>
    <message>
        <source>The server address names no server. Type it as your Web host gave it, for instance sftp://example.org/public_html/</source>
        <translation>Die Serveradresse nennt keinen Server. Geben Sie sie so ein, wie Ihr Webhoster sie Ihnen gegeben hat, zum Beispiel sftp://example.org/public_html/</translation>
    </message>
    <message>
        <source>An address that starts with http:// would send your password unencrypted, so it was not sent. Use the address that starts with https:// instead</source>
        <translation>Eine Adresse, die mit http:// beginnt, würde Ihr Passwort unverschlüsselt senden, darum wurde es nicht gesendet. Nehmen Sie stattdessen die Adresse, die mit https:// beginnt</translation>
    </message>
    <message>
        <source>No server called %1 could be found. Check the spelling of the server address and that you are connected to the Internet</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Es wurde kein Server namens %1 gefunden. Prüfen Sie die Schreibweise der Serveradresse und ob Sie mit dem Internet verbunden sind</translation>
    </message>
    <message>
        <source>The server %1 could not be reached. Check the server address and your Internet connection, then try again</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Der Server %1 ist nicht erreichbar. Prüfen Sie die Serveradresse und Ihre Internetverbindung und versuchen Sie es dann noch einmal</translation>
    </message>
    <message>
        <source>The server did not accept your user name or password. Check both (capital letters count) and try again</source>
        <translation>Der Server hat Ihren Benutzernamen oder Ihr Passwort nicht angenommen. Prüfen Sie beides (Groß- und Kleinschreibung zählt) und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>The folder %1 does not exist on the server. Check the end of the server address, or create the folder first</source>
        <extracomment>%1 is the folder&apos;s path on the server.</extracomment>
        <translation>Den Ordner %1 gibt es auf dem Server nicht. Prüfen Sie das Ende der Serveradresse, oder legen Sie den Ordner zuerst an</translation>
    </message>
    <message>
        <source>. If it lies in your home folder on the server, write ~ before it, as in %1</source>
        <extracomment>Follows the sentence that the folder does not exist; %1 is the address to write instead.</extracomment>
        <translation>. Liegt er in Ihrem persönlichen Ordner auf dem Server, schreiben Sie ~ davor, etwa so: %1</translation>
    </message>
    <message>
        <source>You may not put files in the folder %1 on the server. Check the end of the server address, or ask your Web host which folder is yours</source>
        <extracomment>%1 is the folder&apos;s path on the server.</extracomment>
        <translation>Sie dürfen in den Ordner %1 auf dem Server keine Dateien legen. Prüfen Sie das Ende der Serveradresse, oder fragen Sie Ihren Webhoster, welcher Ordner Ihrer ist</translation>
    </message>
    <message>
        <source>Your Web space on the server is full. Delete some old files there, or ask your Web host for more space</source>
        <translation>Ihr Webspace auf dem Server ist voll. Löschen Sie dort ein paar alte Dateien, oder bitten Sie Ihren Webhoster um mehr Platz</translation>
    </message>
    <message>
        <source>The server stopped taking %1 before it had all of it: your Web space there may be full, or the connection broke off. %2. Make room there if it is full, then try again</source>
        <extracomment>%1 is a file&apos;s name; %2 says that nothing on the server was changed.</extracomment>
        <translation>Der Server hat %1 nicht ganz angenommen: Vielleicht ist Ihr Webspace dort voll, oder die Verbindung ist abgebrochen. %2. Schaffen Sie dort Platz, falls er voll ist, und versuchen Sie es dann noch einmal</translation>
    </message>
    <message>
        <source>The server %1 presented a different key than before. The upload was stopped</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Der Server %1 hat einen anderen Schlüssel gezeigt als zuvor. Das Hochladen wurde angehalten</translation>
    </message>
    <message>
        <source>The server %1 could not prove that it really is %1 (%2). The upload was stopped and your password was not sent</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Der Server %1 konnte nicht beweisen, dass er wirklich %1 ist (%2). Das Hochladen wurde angehalten, und Ihr Passwort wurde nicht gesendet</translation>
    </message>
    <message>
        <source>The server did not keep all of %1, so the file on the server was left as it was. Please try again</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Der Server hat %1 nicht vollständig behalten, darum blieb die Datei auf dem Server, wie sie war. Bitte versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>The upload did not work: %1</source>
        <extracomment>%1 is the reason, as the connection&apos;s library or the server gave it.</extracomment>
        <translation>Das Hochladen hat nicht geklappt: %1</translation>
    </message>
    <message>
        <source>The connection to the server broke off. %1. Put the page on the Web again once the connection works</source>
        <extracomment>%1 says which files on the server are new and which are still the old ones.</extracomment>
        <translation>Die Verbindung zum Server ist abgebrochen. %1. Stellen Sie die Seite noch einmal ins Web, sobald die Verbindung wieder geht</translation>
    </message>
    <message>
        <source>The part of HTML Vantrel that puts pages on the Web could not be loaded, so nothing was sent. Installing the program again should mend this (%1)</source>
        <extracomment>%1 is the reason the system gave.</extracomment>
        <translation>Der Teil von HTML Vantrel, der Seiten ins Web stellt, konnte nicht geladen werden; es wurde nichts gesendet. Installieren Sie das Programm erneut, dann sollte es wieder gehen (%1)</translation>
    </message>
    <message>
        <source>These are still the old ones: %1</source>
        <extracomment>%1 lists the names of the files, separated by commas.</extracomment>
        <translation>Diese sind noch die alten: %1</translation>
    </message>
    <message>
        <source>The old %1 could not be put back in its place: if the server shows no %1, the old one is there under the hidden name %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the hidden name its old copy has on the server.</extracomment>
        <translation>Die alte Datei %1 konnte nicht an ihren Platz zurückgelegt werden: Zeigt der Server keine Datei %1, liegt die alte dort unter dem versteckten Namen %2</translation>
    </message>
    <message>
        <source>The server&apos;s key could not be added to %1 (%2), so nothing was sent. Check that you may write there, then try again</source>
        <extracomment>%1 is the path of the user&apos;s known_hosts file; %2 the reason the system gave.</extracomment>
        <translation>Der Schlüssel des Servers konnte nicht in %1 eingetragen werden (%2), darum wurde nichts gesendet. Prüfen Sie, ob Sie dort schreiben dürfen, und versuchen Sie es dann noch einmal</translation>
    </message>
    <message>
        <source>The server address holds the user name %1, but the box User name holds %2. Write the user name in the box User name only</source>
        <extracomment>%1 is the user name written in the server address, %2 the one in the User name box.</extracomment>
        <translation>Die Serveradresse enthält den Benutzernamen %1, das Feld Benutzername aber %2. Schreiben Sie den Benutzernamen nur in das Feld Benutzername</translation>
    </message>
    <message>
        <source>The server address holds a password that differs from the one in the box Password, so nothing was sent. Write the password in the box Password only</source>
        <translation>Die Serveradresse enthält ein anderes Passwort als das Feld Passwort, darum wurde nichts gesendet. Schreiben Sie das Passwort nur in das Feld Passwort</translation>
    </message>
    <message>
        <source>The server %1 does not offer an encrypted connection, so your password was not sent. Ask your Web host which address to use (%2)</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Der Server %1 bietet keine verschlüsselte Verbindung an, darum wurde Ihr Passwort nicht gesendet. Fragen Sie Ihren Webhoster, welche Adresse Sie verwenden sollen (%2)</translation>
    </message>
    <message>
        <source>No secure connection to the server %1 could be set up, so nothing was sent. Check the server address and try again (%2)</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Es konnte keine sichere Verbindung zum Server %1 aufgebaut werden, darum wurde nichts gesendet. Prüfen Sie die Serveradresse und versuchen Sie es noch einmal (%2)</translation>
    </message>
    <message>
        <source>The server refused to rename or remove a file in the folder %1 (%2)</source>
        <extracomment>%1 is the folder&apos;s path on the server; %2 the reason the connection&apos;s library gave.</extracomment>
        <translation>Der Server hat sich geweigert, eine Datei im Ordner %1 umzubenennen oder zu entfernen (%2)</translation>
    </message>
    <message>
        <source>The server %1 answered in a way this program does not understand (%2)</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Der Server %1 hat auf eine Weise geantwortet, die dieses Programm nicht versteht (%2)</translation>
    </message>
    <message>
        <source>There was not enough memory to go on with the upload. Close other programs and try again (%1)</source>
        <extracomment>%1 is the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Der Arbeitsspeicher reichte nicht, um mit dem Hochladen fortzufahren. Schließen Sie andere Programme und versuchen Sie es noch einmal (%1)</translation>
    </message>
    <message>
        <source>Something this program did not expect went wrong, and the upload was stopped (%1)</source>
        <extracomment>%1 is the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Etwas, das dieses Programm nicht erwartet hat, ist schiefgegangen, und das Hochladen wurde angehalten (%1)</translation>
    </message>
    <message>
        <source>You cancelled the upload</source>
        <translation>Sie haben das Hochladen abgebrochen</translation>
    </message>
    <message>
        <source>The server address %1 names a folder outside the repository. Write the folder after &quot;.git&quot; without &quot;..&quot; or &quot;.git&quot; in it</source>
        <extracomment>%1 is the server address as the user typed it.</extracomment>
        <translation>Die Serveradresse %1 nennt einen Ordner außerhalb des Repositorys. Schreiben Sie den Ordner nach „.git“ ohne „..“ oder „.git“ darin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a branch. Leave the box Branch empty, or write the branch your Pages service shows, for instance main or pages</source>
        <extracomment>%1 is the branch name the user typed.</extracomment>
        <translation>„%1“ kann nicht der Name eines Zweigs sein. Lassen Sie das Feld Zweig leer, oder schreiben Sie den Zweig, den Ihr Pages-Dienst zeigt, zum Beispiel main oder pages</translation>
    </message>
    <message>
        <source>The repository %1 was not found. Check the server address, and that the repository exists and you may see it</source>
        <extracomment>%1 is the repository&apos;s address.</extracomment>
        <translation>Das Repository %1 wurde nicht gefunden. Prüfen Sie die Serveradresse und ob das Repository besteht und Sie es sehen dürfen</translation>
    </message>
    <message>
        <source>The server did not accept your user name or access token. Check both, and that the token may still be used and may write to the repository</source>
        <translation>Der Server hat Ihren Benutzernamen oder Ihr Zugriffstoken nicht angenommen. Prüfen Sie beides, und ob das Token noch gilt und in das Repository schreiben darf</translation>
    </message>
    <message>
        <source>The server did not let the account %1 in with your SSH keys. Add your public key to your account on the server, or use the address that starts with https://</source>
        <extracomment>%1 is the account the server was asked to let in, as &quot;git&quot;.</extracomment>
        <translation>Der Server hat das Konto %1 mit Ihren SSH-Schlüsseln nicht hereingelassen. Fügen Sie Ihren öffentlichen Schlüssel Ihrem Konto auf dem Server hinzu, oder nehmen Sie die Adresse, die mit https:// beginnt</translation>
    </message>
    <message>
        <source>You may not change the repository %1. Ask its owner to let you write to it, or use a repository of your own</source>
        <extracomment>%1 is the repository&apos;s address.</extracomment>
        <translation>Sie dürfen das Repository %1 nicht ändern. Bitten Sie seinen Besitzer um Schreibrecht, oder nehmen Sie ein eigenes Repository</translation>
    </message>
    <message>
        <source>The server refused changes to the branch %1, which may be protected there (%2). Nothing was changed. Choose another branch, or allow changes to it in the repository&apos;s settings</source>
        <extracomment>%1 is the branch&apos;s name; %2 what the server said.</extracomment>
        <translation>Der Server hat Änderungen am Zweig %1 abgelehnt, der dort geschützt sein kann (%2). Nichts wurde geändert. Wählen Sie einen anderen Zweig, oder erlauben Sie Änderungen daran in den Einstellungen des Repositorys</translation>
    </message>
    <message>
        <source>Someone else changed the branch %1 while your page went up, twice. Nothing was changed. Please try again in a moment</source>
        <extracomment>%1 is the branch&apos;s name.</extracomment>
        <translation>Jemand anders hat den Zweig %1 geändert, während Ihre Seite hochgeladen wurde, zweimal. Nichts wurde geändert. Bitte versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>The connection to the server broke off while the repository took your page. It holds either your old page or the new one, whole. Put the page on the Web again once the connection works</source>
        <translation>Die Verbindung zum Server ist abgebrochen, während das Repository Ihre Seite aufnahm. Es enthält entweder Ihre alte Seite oder die neue, vollständig. Stellen Sie die Seite erneut ins Web, sobald die Verbindung wieder funktioniert</translation>
    </message>
</context>
<context>
    <name>Uploader</name>
    <message>
        <source>the server shows %1 with another size than was sent</source>
        <extracomment>Why an upload did not work; %1 is a file&apos;s name.</extracomment>
        <translation>der Server zeigt %1 mit einer anderen Größe als gesendet</translation>
    </message>
    <message>
        <source>The name %1 holds a line break or another control character, which an FTP server could take for a command, so nothing was sent. Give the file another name, or use an address that starts with sftp://</source>
        <extracomment>%1 is a file&apos;s name, its control characters shown as signs such as ␊.</extracomment>
        <translation>Der Name %1 enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das ein FTP-Server als Befehl nehmen könnte; es wurde daher nichts gesendet. Geben Sie der Datei einen anderen Namen, oder verwenden Sie eine Adresse, die mit sftp:// beginnt</translation>
    </message>
    <message>
        <source>%1 is a link to %2. Only ordinary files are put on the Web, so nothing was sent</source>
        <extracomment>%1 is a file&apos;s path, %2 the path its link leads to.</extracomment>
        <translation>%1 ist ein Verweis auf %2. Nur gewöhnliche Dateien werden ins Web gestellt; es wurde daher nichts gesendet</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file but a folder, a device or the like. Only ordinary files are put on the Web, so nothing was sent</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder Ähnliches. Nur gewöhnliche Dateien werden ins Web gestellt; es wurde daher nichts gesendet</translation>
    </message>
</context>
<context>
    <name>WebPicture</name>
    <message>
        <source>Cannot read the picture %1</source>
        <extracomment>Shown when a JPEG or PNG picture to be made quick to load is damaged; %1 is its path.</extracomment>
        <translation>Das Bild %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>WrappedText</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
</TS>
