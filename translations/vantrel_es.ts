<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackgroundUpload</name>
    <message>
        <source>This server address sends your password unencrypted. Do you want to continue?</source>
        <translation>Con esta dirección de servidor, su contraseña viaja sin cifrar. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <extracomment>The progress dialog of an upload; %1 is the name of the file going up.</extracomment>
        <translation>Subiendo %1…</translation>
    </message>
    <message>
        <source>The server %1 (port %2) is not known. Its %3 key fingerprint is %4. Do you trust it?</source>
        <extracomment>%1 is the server&apos;s name, %2 its port, %3 the kind of its key (as &quot;ED25519&quot;), %4 the key&apos;s fingerprint.</extracomment>
        <translation>El servidor %1 (puerto %2) no es conocido. La huella de su clave %3 es %4. ¿Confía en él?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A wizard that builds one Web page without HTML.</source>
        <translation>Un asistente que crea una página web sin HTML.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>A page HTML Vantrel wrote, opened to be changed.</source>
        <translation>Una página que HTML Vantrel escribió, abierta para cambiarla.</translation>
    </message>
    <message>
        <source>Only one page can be opened at a time.</source>
        <translation>Solo se puede abrir una página a la vez.</translation>
    </message>
    <message>
        <source>page</source>
        <extracomment>The name of the command line&apos;s one argument, in the help&apos;s list of arguments.</extracomment>
        <translation>página</translation>
    </message>
    <message>
        <source>[page]</source>
        <extracomment>The command line&apos;s one argument in the help&apos;s usage line, after &quot;[options]&quot;.</extracomment>
        <translation>[página]</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>Hard to read: these colors have a contrast of only %1:1.</source>
        <extracomment>Shown under the colour choices; %1 is the contrast ratio, as in &quot;1.5:1&quot;.</extracomment>
        <translation>Difícil de leer: estos colores solo tienen un contraste de %1:1.</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>No Web browser could be started to show %1</source>
        <extracomment>%1 is the full path of the page to be shown, or its Web address (the preview&apos;s, or the page on the Web).</extracomment>
        <translation>No se ha podido abrir ningún navegador para mostrar %1</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>HTML Vantrel needs a graphical desktop: no display could be opened.</source>
        <translation>HTML Vantrel necesita un escritorio gráfico: no se ha podido abrir ninguna pantalla.</translation>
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
    <message>
        <source>The page %1 was not written by HTML Vantrel, or it was changed since, so it cannot be opened</source>
        <translation>La página %1 no la escribió HTML Vantrel, o se cambió después, así que no se puede abrir</translation>
    </message>
    <message>
        <source>%1: line %2 is not what HTML Vantrel writes</source>
        <extracomment>%1 is the refusal above, %2 the number of the line that differs.</extracomment>
        <translation>%1: la línea %2 no es lo que escribe HTML Vantrel</translation>
    </message>
</context>
<context>
    <name>FileProgressWatch</name>
    <message>
        <source>Copying %1...</source>
        <extracomment>The progress dialog of a long picture copy; %1 is the picture&apos;s name.</extracomment>
        <translation>Copiando %1…</translation>
    </message>
</context>
<context>
    <name>GitPublisher</name>
    <message>
        <source>%1 cannot be a file&apos;s name in a repository</source>
        <extracomment>Why an upload did not work; %1 is a file&apos;s name.</extracomment>
        <translation>%1 no puede ser el nombre de un archivo en un repositorio</translation>
    </message>
</context>
<context>
    <name>ImageCopies</name>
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
    <name>PageControls</name>
    <message>
        <source>with a width of</source>
        <translation>que ocupe el</translation>
    </message>
    <message>
        <source>Change this to change the width of the line</source>
        <translation>Cambie aquí el ancho de la línea</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>The letter before the colour&apos;s red box.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>%1 red</source>
        <extracomment>The name of a colour&apos;s red box; %1 is the colour&apos;s name, as &quot;Text color&quot;.</extracomment>
        <translation>%1 rojo</translation>
    </message>
    <message>
        <source>Change the red value</source>
        <translation>Cambie la cantidad de rojo</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The letter before the colour&apos;s green box.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>The name of a colour&apos;s green box; %1 is the colour&apos;s name, as &quot;Text color&quot;.</extracomment>
        <translation>%1 verde</translation>
    </message>
    <message>
        <source>Change the green value</source>
        <translation>Cambie la cantidad de verde</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The letter before the colour&apos;s blue box.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <extracomment>The name of a colour&apos;s blue box; %1 is the colour&apos;s name, as &quot;Text color&quot;.</extracomment>
        <translation>%1 azul</translation>
    </message>
    <message>
        <source>Change the blue value</source>
        <translation>Cambie la cantidad de azul</translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>Here are some links:</source>
        <extracomment>A heading of the written Web page, above the list of the author&apos;s links.</extracomment>
        <translation>Aquí tiene algunos enlaces:</translation>
    </message>
    <message>
        <source>Dorvel&apos;s Homepage</source>
        <extracomment>The title of the first link of every written Web page: the maker&apos;s own home page.</extracomment>
        <translation>La página de Dorvel</translation>
    </message>
    <message>
        <source>You can reach me by e-mail at: %1</source>
        <extracomment>A sentence of the written Web page; %1 is the author&apos;s e-mail address as a link.</extracomment>
        <translation>Puede escribirme a esta dirección: %1</translation>
    </message>
    <message>
        <source>This Web Page was created on %1 with %2</source>
        <extracomment>The last line of every written Web page; %1 is today&apos;s date, %2 the program&apos;s name as a link to its home page.</extracomment>
        <translation>Esta página web se creó el %1 con %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1 16-bit</source>
        <translation>Versión %1, 16 bits</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Put my page on the Web</source>
        <translation>Subir mi página a la web</translation>
    </message>
    <message>
        <source>Remember this server and user name (never the password)</source>
        <translation>Recordar este servidor y el nombre de usuario (nunca la contraseña)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Address of that folder on the Web</source>
        <translation>Dirección de esa carpeta en la web</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Write the branch your Pages service shows, as in its settings (often main or gh-pages); left empty, the repository&apos;s own branch is used. Over https://, the password is an access token of your Git host.</source>
        <translation>Escriba la rama que muestra su servicio Pages, como en su configuración (a menudo main o gh-pages); si la deja vacía, se usa la rama propia del repositorio. Por https://, la contraseña es un token de acceso de su proveedor de Git.</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Rama</translation>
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
    <name>RemoteFolder</name>
    <message>
        <source>the connection could not be prepared</source>
        <extracomment>Why an upload did not work.</extracomment>
        <translation>no se ha podido preparar la conexión</translation>
    </message>
    <message>
        <source>the server answered with the code %1</source>
        <extracomment>Why an upload did not work; %1 is the number the server answered with.</extracomment>
        <translation>el servidor respondió con el código %1</translation>
    </message>
    <message>
        <source>the server&apos;s answer could not be read</source>
        <extracomment>Why an upload did not work.</extracomment>
        <translation>no se pudo leer la respuesta del servidor</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>All Images|*.gif;*.jpg|GIF Images|*.gif|JPG Images|*.jpg|All files|*.*</source>
        <extracomment>Filters of the picture dialogs: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on.</extracomment>
        <translation>Todas las imágenes|*.gif;*.jpg|Imágenes GIF|*.gif|Imágenes JPG|*.jpg|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>Locate Picture</source>
        <translation>Buscar la imagen</translation>
    </message>
    <message>
        <source>Locate Background Image</source>
        <translation>Buscar la imagen de fondo</translation>
    </message>
    <message>
        <source>Load Text From File</source>
        <translation>Cargar el texto de un archivo</translation>
    </message>
    <message>
        <source>Text files|*.txt|All files|*.*</source>
        <translation>Archivos de texto|*.txt|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>Save HTML As</source>
        <translation>Guardar el HTML como</translation>
    </message>
    <message>
        <source>HTML files|*.htm|All files|*.*</source>
        <translation>Archivos HTML|*.htm|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>by the Dorvel team</source>
        <translation>del equipo Dorvel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button of the window&apos;s lower row, beside a picture; &quot;&amp;&quot; marks its access letter, which no control of any page may share.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button of the window&apos;s lower row, beside a picture; &quot;&amp;&quot; marks its access letter, which no control of any page may share.</extracomment>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Begi&amp;n</source>
        <extracomment>A button of the window&apos;s lower row, beside a picture; &quot;&amp;&quot; marks its access letter, which no control of any page may share.</extracomment>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Do you really want to Quit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Fi&amp;nish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>I want the standard background color.</source>
        <translation>Quiero el color de fondo normal.</translation>
    </message>
    <message>
        <source>Check this to use the standard background color</source>
        <translation>Seleccione esta opción para usar el color de fondo normal</translation>
    </message>
    <message>
        <source>I want a custom background color...</source>
        <translation>Quiero otro color de fondo…</translation>
    </message>
    <message>
        <source>Check this to choose a custom background color</source>
        <translation>Seleccione esta opción para elegir un color de fondo personalizado</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Choose background color</source>
        <translation>Elegir el color de fondo</translation>
    </message>
    <message>
        <source>Click this to select a custom color</source>
        <translation>Pulse aquí para elegir un color personalizado</translation>
    </message>
    <message>
        <source>I want a background image...</source>
        <translation>Quiero una imagen de fondo…</translation>
    </message>
    <message>
        <source>Check this to choose a background image</source>
        <translation>Seleccione esta opción para elegir una imagen de fondo</translation>
    </message>
    <message>
        <source>Background image location</source>
        <translation>Ubicación de la imagen de fondo</translation>
    </message>
    <message>
        <source>I want a different color text...</source>
        <translation>Quiero otro color de texto…</translation>
    </message>
    <message>
        <source>Check this to choose a custom text color</source>
        <translation>Marque esto para elegir el color del texto</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Choose text color</source>
        <translation>Elegir el color del texto</translation>
    </message>
    <message>
        <source>Click this to select a custom text color</source>
        <translation>Pulse aquí para elegir el color del texto</translation>
    </message>
    <message>
        <source>I want to include my e-mail address...</source>
        <translation>Quiero poner mi dirección de correo…</translation>
    </message>
    <message>
        <source>Check this to include an e-mail address</source>
        <translation>Marque esto para poner una dirección de correo</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>Enter an e-mail address here</source>
        <translation>Escriba aquí una dirección de correo</translation>
    </message>
    <message>
        <source>There, wasn&apos;t that easy. Now all you have to do is press Fi&amp;nish to choose a filename for your HTML document, and then you are free to master the World Wide Web.</source>
        <translation>¿Ve qué fácil? Ahora solo tiene que pulsar &amp;Terminar para elegir un nombre para su documento HTML, y la World Wide Web será suya.</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Click this to see your page in your Web browser before you save it</source>
        <translation>Pulse aquí para ver su página en el navegador antes de guardarla</translation>
    </message>
    <message>
        <source>You have not entered your e-mail address. Do you want to continue?</source>
        <translation>No ha escrito su dirección de correo. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>Thank You for using %1.</source>
        <translation>Gracias por usar %1.</translation>
    </message>
    <message>
        <source>Your HTML document was created succcesfully. It is located at:</source>
        <translation>Su documento HTML se ha creado correctamente. Está aquí:</translation>
    </message>
    <message>
        <source>Now you can view your page in any Web viewer such as Internet Explorer or Netscape Navigator. You can upload your HTML file to  a Web Server so others on the Internet can view your page.</source>
        <translation>Ya puede ver su página en cualquier navegador, como Internet Explorer o Netscape Navigator. Suba su archivo HTML a un servidor web para que otras personas puedan verla en Internet.</translation>
    </message>
    <message>
        <source>&amp;View page</source>
        <translation>&amp;Ver la página</translation>
    </message>
    <message>
        <source>Click this to open your page in your Web browser</source>
        <translation>Pulse aquí para abrir su página en el navegador</translation>
    </message>
    <message>
        <source>Please Select the type of HTML formatting you want to have in your Web page.</source>
        <translation>Elija el tipo de formato HTML que quiere para su página web.</translation>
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
        <translation>Quiero una lista de enlaces…</translation>
    </message>
    <message>
        <source>Check this to include a list of links</source>
        <translation>Marque esto para añadir una lista de enlaces</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Link title</source>
        <translation>Título del enlace</translation>
    </message>
    <message>
        <source>Enter the link title here</source>
        <translation>Escriba aquí el título del enlace</translation>
    </message>
    <message>
        <source>Link URL</source>
        <translation>Dirección del enlace</translation>
    </message>
    <message>
        <source>Enter the link URL here</source>
        <translation>Escriba aquí la dirección del enlace</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;ñadir</translation>
    </message>
    <message>
        <source>Click here to add the title and URL to the list</source>
        <translation>Pulse aquí para añadir el título y la dirección a la lista</translation>
    </message>
    <message>
        <source>Links added</source>
        <translation>Enlaces añadidos</translation>
    </message>
    <message>
        <source>I want a line below my links</source>
        <translation>Quiero una línea bajo los enlaces</translation>
    </message>
    <message>
        <source>Check this to include a line below the links</source>
        <translation>Marque esto para poner una línea bajo los enlaces</translation>
    </message>
    <message>
        <source>Links rule width</source>
        <translation>Ancho de la línea bajo los enlaces</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>There is a limit of 10 links.</source>
        <translation>No puede haber más de 10 enlaces.</translation>
    </message>
    <message>
        <source>You have not entered any links. Do you want to continue?</source>
        <translation>No ha añadido ningún enlace. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>Choose the background of your page:</source>
        <translation>Elija el fondo de su página:</translation>
    </message>
    <message>
        <source>Microsoft background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Choose microsoft background color</source>
        <translation>Elegir el color de fondo</translation>
    </message>
    <message>
        <source>I want my page to start right at the window&apos;s &amp;edge</source>
        <translation>Quiero que mi página empiece justo en el &amp;borde de la ventana</translation>
    </message>
    <message>
        <source>Almost done! You can add a paragraph to your page.</source>
        <translation>¡Ya casi está! Puede añadir un párrafo a su página.</translation>
    </message>
    <message>
        <source>I want to include a &amp;paragraph...</source>
        <translation>Quiero añadir un &amp;párrafo…</translation>
    </message>
    <message>
        <source>Type your paragraph here</source>
        <translation>Escriba aquí su párrafo</translation>
    </message>
    <message>
        <source>Microsoft paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>You have not entered a paragraph. Do you want to continue?</source>
        <translation>No ha escrito ningún párrafo. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>Internet Explorer can move a line of text across your page.</source>
        <translation>Internet Explorer puede mover una línea de texto por su página.</translation>
    </message>
    <message>
        <source>I want a &amp;scrolling text...</source>
        <translation>Quiero un texto en &amp;movimiento…</translation>
    </message>
    <message>
        <source>Microsoft scrolling text</source>
        <translation>Texto en movimiento</translation>
    </message>
    <message>
        <source>Welcome to my Home Page!</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>¡Bienvenido a mi página personal!</translation>
    </message>
    <message>
        <source>Enter the text that scrolls across your page</source>
        <translation>Escriba el texto que se mueve por su página</translation>
    </message>
    <message>
        <source>It scrolls from right to &amp;left</source>
        <translation>Va de derecha a &amp;izquierda</translation>
    </message>
    <message>
        <source>It scrolls from left to &amp;right</source>
        <translation>Va de izquierda a &amp;derecha</translation>
    </message>
    <message>
        <source>It goes back and &amp;forth</source>
        <translation>Va y &amp;vuelve</translation>
    </message>
    <message>
        <source>You have not entered a scrolling text. Do you want to continue?</source>
        <translation>No ha escrito ningún texto en movimiento. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>I want my title to be:</source>
        <translation>Quiero que el título de mi página sea:</translation>
    </message>
    <message>
        <source>Microsoft title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>My very own Home Page</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Mi propia página personal</translation>
    </message>
    <message>
        <source>Enter the title of your page here</source>
        <translation>Escriba aquí el título de su página</translation>
    </message>
    <message>
        <source>I want a &amp;headline...</source>
        <translation>Quiero un &amp;encabezado…</translation>
    </message>
    <message>
        <source>Microsoft headline</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>My Headline</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Mi encabezado</translation>
    </message>
    <message>
        <source>Enter your headline here</source>
        <translation>Escriba aquí su encabezado</translation>
    </message>
    <message>
        <source>I want my page written in the font:</source>
        <translation>Quiero que mi página use la fuente:</translation>
    </message>
    <message>
        <source>Choose the font of your page</source>
        <translation>Elija la fuente de su página</translation>
    </message>
    <message>
        <source>Microsoft font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Internet Explorer: %1</source>
        <extracomment>The name assistive tools give the first page of the Internet Explorer style; %1 is its first label.</extracomment>
        <translation>Internet Explorer: %1</translation>
    </message>
    <message>
        <source>I want to include a paragraph...</source>
        <translation>Quiero añadir un párrafo…</translation>
    </message>
    <message>
        <source>Check this to include a paragraph</source>
        <translation>Marque esto para añadir un párrafo</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Cargar…</translation>
    </message>
    <message>
        <source>Click this to import text from a file</source>
        <translation>Pulse aquí para importar el texto de un archivo</translation>
    </message>
    <message>
        <source>Enter the paragraph here</source>
        <translation>Escriba aquí el párrafo</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>I want a line below my paragraph</source>
        <translation>Quiero una línea bajo el párrafo</translation>
    </message>
    <message>
        <source>Check this to include a line below the paragraph</source>
        <translation>Marque esto para poner una línea bajo el párrafo</translation>
    </message>
    <message>
        <source>Paragraph rule width</source>
        <translation>Ancho de la línea bajo el párrafo</translation>
    </message>
    <message>
        <source>You have not entered a title. Do you want to continue?</source>
        <translation>No ha escrito ningún título. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>You have not entered a headline. Do you want to continue?</source>
        <translation>No ha escrito ningún encabezado. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>I want a sub-headline...</source>
        <translation>Quiero un subtítulo…</translation>
    </message>
    <message>
        <source>Check this to have a sub-headline</source>
        <translation>Marque esto para tener un subtítulo</translation>
    </message>
    <message>
        <source>Sub-headline</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>My sub-headline</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Mi subtítulo</translation>
    </message>
    <message>
        <source>Enter the sub-headline here</source>
        <translation>Escriba aquí el subtítulo</translation>
    </message>
    <message>
        <source>I want a line below my sub-headline</source>
        <translation>Quiero una línea bajo el subtítulo</translation>
    </message>
    <message>
        <source>Check this to include a line below the sub-headline</source>
        <translation>Marque esto para poner una línea bajo el subtítulo</translation>
    </message>
    <message>
        <source>Sub-headline rule width</source>
        <translation>Ancho de la línea bajo el subtítulo</translation>
    </message>
    <message>
        <source>I want a picture on my page...</source>
        <translation>Quiero una imagen en mi página…</translation>
    </message>
    <message>
        <source>Check this to include a picture</source>
        <translation>Marque esto para añadir una imagen</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Ubicación de la imagen</translation>
    </message>
    <message>
        <source>I want my picture centered.</source>
        <translation>Quiero la imagen centrada.</translation>
    </message>
    <message>
        <source>Check this to center the picture</source>
        <translation>Marque esto para centrar la imagen</translation>
    </message>
    <message>
        <source>I want a line below my picture</source>
        <translation>Quiero una línea bajo la imagen</translation>
    </message>
    <message>
        <source>Check this to include a line below the picture</source>
        <translation>Marque esto para poner una línea bajo la imagen</translation>
    </message>
    <message>
        <source>Picture rule width</source>
        <translation>Ancho de la línea bajo la imagen</translation>
    </message>
    <message>
        <source>You have not entered a sub-headline. Do you want to continue?</source>
        <translation>No ha escrito ningún subtítulo. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>You have not entered a picture location. Do you want to continue?</source>
        <translation>No ha indicado dónde está la imagen. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Enter title here</source>
        <translation>Escriba aquí el título</translation>
    </message>
    <message>
        <source>I want a headline...</source>
        <translation>Quiero un encabezado…</translation>
    </message>
    <message>
        <source>Check this to have a headline</source>
        <translation>Marque esto para tener un encabezado</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Enter headline here</source>
        <translation>Escriba aquí el encabezado</translation>
    </message>
    <message>
        <source>Make my headline the same as my title</source>
        <translation>Usar el título como encabezado</translation>
    </message>
    <message>
        <source>Click to make the headline the same as the title</source>
        <translation>Pulse para que el encabezado sea igual que el título</translation>
    </message>
    <message>
        <source>I want my headline centered.</source>
        <translation>Quiero el encabezado centrado.</translation>
    </message>
    <message>
        <source>Check this to center the headline</source>
        <translation>Marque esto para centrar el encabezado</translation>
    </message>
    <message>
        <source>I want a line below my headline</source>
        <translation>Quiero una línea bajo el encabezado</translation>
    </message>
    <message>
        <source>Check this to include a line below the headline</source>
        <translation>Marque esto para poner una línea bajo el encabezado</translation>
    </message>
    <message>
        <source>Headline rule width</source>
        <translation>Ancho de la línea bajo el encabezado</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>The greeting&apos;s first letter, drawn large; the rest of the word follows it.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>elcome to:</source>
        <extracomment>The rest of the greeting&apos;s first word, after its first letter drawn large.</extracomment>
        <translation>ienvenido a:</translation>
    </message>
    <message>
        <source>Follow the simple step by step wizard to create a professional looking Web page.</source>
        <translation>Siga paso a paso este sencillo asistente para crear una página web de aspecto profesional.</translation>
    </message>
    <message>
        <source>Press &amp;Begin to continue</source>
        <translation>Pulse &amp;Empezar para continuar</translation>
    </message>
    <message>
        <source>Check this to start your page right at the window&apos;s edge</source>
        <translation>Marque esto para que su página empiece justo en el borde de la ventana</translation>
    </message>
    <message>
        <source>Check this to have a scrolling text</source>
        <translation>Marque esto para tener un texto en movimiento</translation>
    </message>
    <message>
        <source>Check this to scroll the text from right to left</source>
        <translation>Seleccione esta opción para que el texto vaya de derecha a izquierda</translation>
    </message>
    <message>
        <source>Check this to scroll the text from left to right</source>
        <translation>Seleccione esta opción para que el texto vaya de izquierda a derecha</translation>
    </message>
    <message>
        <source>Check this to move the text back and forth</source>
        <translation>Seleccione esta opción para que el texto vaya y vuelva</translation>
    </message>
    <message>
        <source>Your page was put on %1.</source>
        <extracomment>%1 is the server&apos;s address as the user typed it.</extracomment>
        <translation>Su página se ha subido a %1.</translation>
    </message>
    <message>
        <source>View it on the Web</source>
        <translation>Verla en la web</translation>
    </message>
    <message>
        <source>Put on the &amp;Web...</source>
        <translation>Subir a la &amp;web…</translation>
    </message>
    <message>
        <source>Click this to copy your page and its pictures to your Web space</source>
        <translation>Pulse aquí para copiar su página y sus imágenes a su espacio web</translation>
    </message>
    <message>
        <source>Make my page easy to read on &amp;phones</source>
        <translation>Quiero mi página legible en el &amp;móvil</translation>
    </message>
    <message>
        <source>Check this so that your page fits the screen of a phone</source>
        <translation>Marque esto para que su página quepa en la pantalla de un móvil</translation>
    </message>
    <message>
        <source>Open HTML Page</source>
        <translation>Abrir una página HTML</translation>
    </message>
    <message>
        <source>HTML documents|*.htm;*.html|All files|*.*</source>
        <translation>Documentos HTML|*.htm;*.html|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>&amp;Open a page...</source>
        <translation>&amp;Abrir una página…</translation>
    </message>
    <message>
        <source>Click this to change a page that HTML Vantrel wrote before</source>
        <translation>Pulse aquí para cambiar una página que HTML Vantrel escribió antes</translation>
    </message>
    <message>
        <source>The picture %1 of this page is missing. Put it back, or choose another picture, before you finish the page.</source>
        <extracomment>Shown when a page is opened whose picture is gone; %1 is the picture&apos;s full path.</extracomment>
        <translation>No se encuentra la imagen %1 de esta página. Vuelva a ponerla en su sitio o elija otra imagen antes de terminar la página.</translation>
    </message>
    <message>
        <source>The pictures %1 and %2 of this page are missing. Put them back, or choose other pictures, before you finish the page.</source>
        <extracomment>Shown when a page is opened whose background image and picture are both gone; %1 and %2 are their full paths.</extracomment>
        <translation>No se encuentran las imágenes %1 y %2 de esta página. Vuelva a ponerlas en su sitio o elija otras imágenes antes de terminar la página.</translation>
    </message>
    <message>
        <source>Describe the picture for visitors who cannot see it</source>
        <translation>Describa la imagen para los visitantes que no pueden verla</translation>
    </message>
    <message>
        <source>Say what the picture shows; leave this empty when it only decorates your page</source>
        <translation>Diga lo que muestra la imagen; deje esto vacío si solo decora su página</translation>
    </message>
    <message>
        <source>Make my pictures &amp;quick to load</source>
        <translation>Quiero que mis imágenes carguen &amp;rápido</translation>
    </message>
    <message>
        <source>Check this to make your pictures smaller and upright, without hidden camera data; the pictures you chose are not changed</source>
        <translation>Marque esto para que sus imágenes sean más ligeras y estén derechas, sin datos ocultos de la cámara; las imágenes elegidas no se modifican</translation>
    </message>
    <message>
        <source>Your page was put on the branch %2 of %1.</source>
        <extracomment>%1 is the repository&apos;s address, %2 the branch.</extracomment>
        <translation>Su página se ha puesto en la rama %2 de %1.</translation>
    </message>
    <message>
        <source>Your page was already on the branch %2 of %1, so nothing was changed.</source>
        <extracomment>%1 is the repository&apos;s address, %2 the branch.</extracomment>
        <translation>Su página ya estaba en la rama %2 de %1, así que no se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <source>by the Dorvel team</source>
        <translation>del equipo Dorvel</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Nothing on the server was changed: your old files are still there as they were</source>
        <translation>No se ha cambiado nada en el servidor: sus archivos antiguos siguen ahí como estaban</translation>
    </message>
    <message>
        <source>These files are already new on the server: %1</source>
        <extracomment>%1 lists the names of the files, separated by commas.</extracomment>
        <translation>Estos archivos ya son nuevos en el servidor: %1</translation>
    </message>
    <message>
        <source>. These are still the old ones: %1</source>
        <extracomment>%1 lists the names of the files, separated by commas.</extracomment>
        <translation>. Estos siguen siendo los antiguos: %1</translation>
    </message>
    <message>
        <source>Please type the address of your server first, for instance sftp://example.org/public_html/</source>
        <translation>Escriba primero la dirección de su servidor, por ejemplo sftp://example.org/public_html/</translation>
    </message>
    <message>
        <source>The server address starts with &quot;%1://&quot;, which this program cannot upload to. Use an address that starts with sftp://, ftps://, ftp:// or https://</source>
        <extracomment>%1 is the start of the typed address, as &quot;http&quot;.</extracomment>
        <translation>La dirección del servidor empieza por «%1://», adonde este programa no puede subir. Use una dirección que empiece por sftp://, ftps://, ftp:// o https://</translation>
    </message>
    <message>
        <source>The server address names no server. Type it as your Web host gave it, for instance sftp://example.org/public_html/</source>
        <translation>La dirección del servidor no nombra ningún servidor. Escríbala tal como se la dio su proveedor de alojamiento, por ejemplo sftp://example.org/public_html/</translation>
    </message>
    <message>
        <source>An address that starts with http:// would send your password unencrypted, so it was not sent. Use the address that starts with https:// instead</source>
        <translation>Una dirección que empieza por http:// enviaría su contraseña sin cifrar, así que no se ha enviado. Use en su lugar la dirección que empieza por https://</translation>
    </message>
    <message>
        <source>No server called %1 could be found. Check the spelling of the server address and that you are connected to the Internet</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>No se ha encontrado ningún servidor llamado %1. Compruebe cómo ha escrito la dirección del servidor y que está conectado a Internet</translation>
    </message>
    <message>
        <source>The server %1 could not be reached. Check the server address and your Internet connection, then try again</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>No se ha podido llegar al servidor %1. Compruebe la dirección del servidor y su conexión a Internet, y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>The server did not accept your user name or password. Check both (capital letters count) and try again</source>
        <translation>El servidor no ha aceptado su nombre de usuario o su contraseña. Compruebe ambos (las mayúsculas cuentan) y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>The folder %1 does not exist on the server. Check the end of the server address, or create the folder first</source>
        <extracomment>%1 is the folder&apos;s path on the server.</extracomment>
        <translation>La carpeta %1 no existe en el servidor. Compruebe el final de la dirección del servidor, o cree antes la carpeta</translation>
    </message>
    <message>
        <source>. If it lies in your home folder on the server, write ~ before it, as in %1</source>
        <extracomment>Follows the sentence that the folder does not exist; %1 is the address to write instead.</extracomment>
        <translation>. Si está en su carpeta personal del servidor, escriba ~ delante, como en %1</translation>
    </message>
    <message>
        <source>You may not put files in the folder %1 on the server. Check the end of the server address, or ask your Web host which folder is yours</source>
        <extracomment>%1 is the folder&apos;s path on the server.</extracomment>
        <translation>No puede poner archivos en la carpeta %1 del servidor. Compruebe el final de la dirección del servidor, o pregunte a su proveedor de alojamiento cuál es su carpeta</translation>
    </message>
    <message>
        <source>Your Web space on the server is full. Delete some old files there, or ask your Web host for more space</source>
        <translation>Su espacio web en el servidor está lleno. Borre allí algunos archivos antiguos, o pida más espacio a su proveedor de alojamiento</translation>
    </message>
    <message>
        <source>The server stopped taking %1 before it had all of it: your Web space there may be full, or the connection broke off. %2. Make room there if it is full, then try again</source>
        <extracomment>%1 is a file&apos;s name; %2 says that nothing on the server was changed.</extracomment>
        <translation>El servidor dejó de recibir %1 antes de tenerlo entero: puede que su espacio web esté lleno o que se haya cortado la conexión. %2. Haga sitio si está lleno y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>The server %1 presented a different key than before. The upload was stopped</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>El servidor %1 ha presentado una clave distinta de la de antes. La subida se ha detenido</translation>
    </message>
    <message>
        <source>The server %1 could not prove that it really is %1 (%2). The upload was stopped and your password was not sent</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>El servidor %1 no ha podido demostrar que de verdad es %1 (%2). La subida se ha detenido y su contraseña no se ha enviado</translation>
    </message>
    <message>
        <source>The server did not keep all of %1, so the file on the server was left as it was. Please try again</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>El servidor no ha guardado %1 entero, así que el archivo del servidor se ha quedado como estaba. Vuelva a intentarlo</translation>
    </message>
    <message>
        <source>The upload did not work: %1</source>
        <extracomment>%1 is the reason, as the connection&apos;s library or the server gave it.</extracomment>
        <translation>La subida no ha funcionado: %1</translation>
    </message>
    <message>
        <source>The connection to the server broke off. %1. Put the page on the Web again once the connection works</source>
        <extracomment>%1 says which files on the server are new and which are still the old ones.</extracomment>
        <translation>Se ha cortado la conexión con el servidor. %1. Vuelva a subir la página a la web cuando la conexión funcione</translation>
    </message>
    <message>
        <source>The part of HTML Vantrel that puts pages on the Web could not be loaded, so nothing was sent. Installing the program again should mend this (%1)</source>
        <extracomment>%1 is the reason the system gave.</extracomment>
        <translation>No se pudo cargar la parte de HTML Vantrel que sube las páginas a la web, así que no se envió nada. Vuelva a instalar el programa para solucionarlo (%1)</translation>
    </message>
    <message>
        <source>These are still the old ones: %1</source>
        <extracomment>%1 lists the names of the files, separated by commas.</extracomment>
        <translation>Estos siguen siendo los antiguos: %1</translation>
    </message>
    <message>
        <source>The old %1 could not be put back in its place: if the server shows no %1, the old one is there under the hidden name %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the hidden name its old copy has on the server.</extracomment>
        <translation>No se pudo devolver el antiguo %1 a su sitio: si el servidor no muestra ningún %1, el antiguo está allí con el nombre oculto %2</translation>
    </message>
    <message>
        <source>The server&apos;s key could not be added to %1 (%2), so nothing was sent. Check that you may write there, then try again</source>
        <extracomment>%1 is the path of the user&apos;s known_hosts file; %2 the reason the system gave.</extracomment>
        <translation>No se ha podido añadir la clave del servidor a %1 (%2), así que no se ha enviado nada. Compruebe que puede escribir allí y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>The server address holds the user name %1, but the box User name holds %2. Write the user name in the box User name only</source>
        <extracomment>%1 is the user name written in the server address, %2 the one in the User name box.</extracomment>
        <translation>La dirección del servidor contiene el nombre de usuario %1, pero la casilla Nombre de usuario contiene %2. Escriba el nombre de usuario solo en la casilla Nombre de usuario</translation>
    </message>
    <message>
        <source>The server address holds a password that differs from the one in the box Password, so nothing was sent. Write the password in the box Password only</source>
        <translation>La dirección del servidor contiene una contraseña distinta de la de la casilla Contraseña, así que no se ha enviado nada. Escriba la contraseña solo en la casilla Contraseña</translation>
    </message>
    <message>
        <source>The server %1 does not offer an encrypted connection, so your password was not sent. Ask your Web host which address to use (%2)</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>El servidor %1 no ofrece una conexión cifrada, así que no se ha enviado su contraseña. Pregunte a su proveedor de alojamiento qué dirección debe usar (%2)</translation>
    </message>
    <message>
        <source>No secure connection to the server %1 could be set up, so nothing was sent. Check the server address and try again (%2)</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>No se ha podido establecer una conexión segura con el servidor %1, así que no se ha enviado nada. Compruebe la dirección del servidor y vuelva a intentarlo (%2)</translation>
    </message>
    <message>
        <source>The server refused to rename or remove a file in the folder %1 (%2)</source>
        <extracomment>%1 is the folder&apos;s path on the server; %2 the reason the connection&apos;s library gave.</extracomment>
        <translation>El servidor se ha negado a renombrar o eliminar un archivo de la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>The server %1 answered in a way this program does not understand (%2)</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>El servidor %1 ha respondido de una forma que este programa no entiende (%2)</translation>
    </message>
    <message>
        <source>There was not enough memory to go on with the upload. Close other programs and try again (%1)</source>
        <extracomment>%1 is the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>No había memoria suficiente para continuar con la subida. Cierre otros programas y vuelva a intentarlo (%1)</translation>
    </message>
    <message>
        <source>Something this program did not expect went wrong, and the upload was stopped (%1)</source>
        <extracomment>%1 is the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Ha fallado algo que este programa no esperaba, y la subida se ha detenido (%1)</translation>
    </message>
    <message>
        <source>You cancelled the upload</source>
        <translation>Ha cancelado la subida</translation>
    </message>
    <message>
        <source>The server address %1 names a folder outside the repository. Write the folder after &quot;.git&quot; without &quot;..&quot; or &quot;.git&quot; in it</source>
        <extracomment>%1 is the server address as the user typed it.</extracomment>
        <translation>La dirección del servidor %1 nombra una carpeta fuera del repositorio. Escriba la carpeta tras «.git» sin «..» ni «.git»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a branch. Leave the box Branch empty, or write the branch your Pages service shows, for instance main or pages</source>
        <extracomment>%1 is the branch name the user typed.</extracomment>
        <translation>«%1» no puede ser el nombre de una rama. Deje vacía la casilla Rama, o escriba la rama que muestra su servicio Pages, por ejemplo main o pages</translation>
    </message>
    <message>
        <source>The repository %1 was not found. Check the server address, and that the repository exists and you may see it</source>
        <extracomment>%1 is the repository&apos;s address.</extracomment>
        <translation>No se ha encontrado el repositorio %1. Compruebe la dirección del servidor, que el repositorio existe y que puede verlo</translation>
    </message>
    <message>
        <source>The server did not accept your user name or access token. Check both, and that the token may still be used and may write to the repository</source>
        <translation>El servidor no ha aceptado su nombre de usuario o su token de acceso. Compruebe ambos, y que el token sigue siendo válido y puede escribir en el repositorio</translation>
    </message>
    <message>
        <source>The server did not let the account %1 in with your SSH keys. Add your public key to your account on the server, or use the address that starts with https://</source>
        <extracomment>%1 is the account the server was asked to let in, as &quot;git&quot;.</extracomment>
        <translation>El servidor no ha dejado entrar a la cuenta %1 con sus claves SSH. Añada su clave pública a su cuenta en el servidor, o use la dirección que empieza por https://</translation>
    </message>
    <message>
        <source>You may not change the repository %1. Ask its owner to let you write to it, or use a repository of your own</source>
        <extracomment>%1 is the repository&apos;s address.</extracomment>
        <translation>No tiene permiso para cambiar el repositorio %1. Pida a su propietario que le deje escribir en él, o use un repositorio propio</translation>
    </message>
    <message>
        <source>The server refused changes to the branch %1, which may be protected there (%2). Nothing was changed. Choose another branch, or allow changes to it in the repository&apos;s settings</source>
        <extracomment>%1 is the branch&apos;s name; %2 what the server said.</extracomment>
        <translation>El servidor ha rechazado los cambios en la rama %1, que puede estar protegida allí (%2). No se ha cambiado nada. Elija otra rama, o permita cambios en ella en la configuración del repositorio</translation>
    </message>
    <message>
        <source>Someone else changed the branch %1 while your page went up, twice. Nothing was changed. Please try again in a moment</source>
        <extracomment>%1 is the branch&apos;s name.</extracomment>
        <translation>Otra persona ha cambiado la rama %1 mientras se subía su página, dos veces. No se ha cambiado nada. Vuelva a intentarlo dentro de un momento</translation>
    </message>
    <message>
        <source>The connection to the server broke off while the repository took your page. It holds either your old page or the new one, whole. Put the page on the Web again once the connection works</source>
        <translation>La conexión con el servidor se ha cortado mientras el repositorio recibía su página. Contiene su página antigua o la nueva, entera. Vuelva a poner la página en la Web en cuanto funcione la conexión</translation>
    </message>
</context>
<context>
    <name>Uploader</name>
    <message>
        <source>the server shows %1 with another size than was sent</source>
        <extracomment>Why an upload did not work; %1 is a file&apos;s name.</extracomment>
        <translation>el servidor muestra %1 con otro tamaño que el enviado</translation>
    </message>
    <message>
        <source>The name %1 holds a line break or another control character, which an FTP server could take for a command, so nothing was sent. Give the file another name, or use an address that starts with sftp://</source>
        <extracomment>%1 is a file&apos;s name, its control characters shown as signs such as ␊.</extracomment>
        <translation>El nombre %1 contiene un salto de línea u otro carácter de control, que un servidor FTP podría tomar por una orden, así que no se ha enviado nada. Dé otro nombre al archivo o use una dirección que empiece por sftp://</translation>
    </message>
    <message>
        <source>%1 is a link to %2. Only ordinary files are put on the Web, so nothing was sent</source>
        <extracomment>%1 is a file&apos;s path, %2 the path its link leads to.</extracomment>
        <translation>%1 es un enlace a %2. Solo se publican en la Web archivos normales, así que no se ha enviado nada</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file but a folder, a device or the like. Only ordinary files are put on the Web, so nothing was sent</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 no es un archivo normal, sino una carpeta, un dispositivo o algo parecido. Solo se publican en la Web archivos normales, así que no se ha enviado nada</translation>
    </message>
</context>
<context>
    <name>WebPicture</name>
    <message>
        <source>Cannot read the picture %1</source>
        <extracomment>Shown when a JPEG or PNG picture to be made quick to load is damaged; %1 is its path.</extracomment>
        <translation>No se puede leer la imagen %1</translation>
    </message>
</context>
<context>
    <name>WrappedText</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
</TS>
