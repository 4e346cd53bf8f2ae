<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackgroundUpload</name>
    <message>
        <source>This server address sends your password unencrypted. Do you want to continue?</source>
        <translation>Avec cette adresse de serveur, votre mot de passe circule sans chiffrement. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <extracomment>The progress dialog of an upload; %1 is the name of the file going up.</extracomment>
        <translation>Envoi de %1…</translation>
    </message>
    <message>
        <source>The server %1 (port %2) is not known. Its %3 key fingerprint is %4. Do you trust it?</source>
        <extracomment>%1 is the server&apos;s name, %2 its port, %3 the kind of its key (as &quot;ED25519&quot;), %4 the key&apos;s fingerprint.</extracomment>
        <translation>Le serveur %1 (port %2) est inconnu. L’empreinte de sa clé %3 est %4. Lui faites-vous confiance&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A wizard that builds one Web page without HTML.</source>
        <translation>Un assistant qui crée une page Web sans HTML.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et se termine.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et se termine.</translation>
    </message>
    <message>
        <source>A page HTML Vantrel wrote, opened to be changed.</source>
        <translation>Une page écrite par HTML Vantrel, ouverte pour être modifiée.</translation>
    </message>
    <message>
        <source>Only one page can be opened at a time.</source>
        <translation>Une seule page peut être ouverte à la fois.</translation>
    </message>
    <message>
        <source>page</source>
        <extracomment>The name of the command line&apos;s one argument, in the help&apos;s list of arguments.</extracomment>
        <translation>page</translation>
    </message>
    <message>
        <source>[page]</source>
        <extracomment>The command line&apos;s one argument in the help&apos;s usage line, after &quot;[options]&quot;.</extracomment>
        <translation>[page]</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>Hard to read: these colors have a contrast of only %1:1.</source>
        <extracomment>Shown under the colour choices; %1 is the contrast ratio, as in &quot;1.5:1&quot;.</extracomment>
        <translation>Difficile à lire&#xa0;: ces couleurs n’ont qu’un contraste de %1:1.</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>No Web browser could be started to show %1</source>
        <extracomment>%1 is the full path of the page to be shown, or its Web address (the preview&apos;s, or the page on the Web).</extracomment>
        <translation>Aucun navigateur n’a pu être lancé pour afficher %1</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>HTML Vantrel needs a graphical desktop: no display could be opened.</source>
        <translation>HTML Vantrel a besoin d’un bureau graphique&#xa0;: aucun écran n’a pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Impossible d’ajouter une ligne</translation>
    </message>
    <message>
        <source>Text greater than 32K</source>
        <translation>Le texte dépasse 32 Ko</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Impossible d’activer une fenêtre désactivée ou invisible</translation>
    </message>
    <message>
        <source>Operation aborted</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>The page %1 was not written by HTML Vantrel, or it was changed since, so it cannot be opened</source>
        <translation>La page %1 n’a pas été écrite par HTML Vantrel, ou elle a été modifiée depuis, elle ne peut donc pas être ouverte</translation>
    </message>
    <message>
        <source>%1: line %2 is not what HTML Vantrel writes</source>
        <extracomment>%1 is the refusal above, %2 the number of the line that differs.</extracomment>
        <translation>%1&#xa0;: la ligne %2 n’est pas ce qu’écrit HTML Vantrel</translation>
    </message>
</context>
<context>
    <name>FileProgressWatch</name>
    <message>
        <source>Copying %1...</source>
        <extracomment>The progress dialog of a long picture copy; %1 is the picture&apos;s name.</extracomment>
        <translation>Copie de %1…</translation>
    </message>
</context>
<context>
    <name>GitPublisher</name>
    <message>
        <source>%1 cannot be a file&apos;s name in a repository</source>
        <extracomment>Why an upload did not work; %1 is a file&apos;s name.</extracomment>
        <translation>%1 ne peut pas être le nom d’un fichier dans un dépôt</translation>
    </message>
</context>
<context>
    <name>ImageCopies</name>
    <message>
        <source>Is it ok to copy the picture: %1 to the location of the HTML file?</source>
        <extracomment>Asked before a picture or background image is copied beside the written page; %1 is the image&apos;s full path.</extracomment>
        <translation>Voulez-vous copier l’image %1 à l’emplacement du fichier HTML&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <extracomment>%1 is the full path of a file beside the written page.</extracomment>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ModalProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>with a width of</source>
        <translation>large de</translation>
    </message>
    <message>
        <source>Change this to change the width of the line</source>
        <translation>Modifiez ici la largeur du trait</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>The letter before the colour&apos;s red box.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>%1 red</source>
        <extracomment>The name of a colour&apos;s red box; %1 is the colour&apos;s name, as &quot;Text color&quot;.</extracomment>
        <translation>%1 rouge</translation>
    </message>
    <message>
        <source>Change the red value</source>
        <translation>Modifiez la part de rouge</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The letter before the colour&apos;s green box.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>%1 green</source>
        <extracomment>The name of a colour&apos;s green box; %1 is the colour&apos;s name, as &quot;Text color&quot;.</extracomment>
        <translation>%1 vert</translation>
    </message>
    <message>
        <source>Change the green value</source>
        <translation>Modifiez la part de vert</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The letter before the colour&apos;s blue box.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <extracomment>The name of a colour&apos;s blue box; %1 is the colour&apos;s name, as &quot;Text color&quot;.</extracomment>
        <translation>%1 bleu</translation>
    </message>
    <message>
        <source>Change the blue value</source>
        <translation>Modifiez la part de bleu</translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>Here are some links:</source>
        <extracomment>A heading of the written Web page, above the list of the author&apos;s links.</extracomment>
        <translation>Voici quelques liens&#xa0;:</translation>
    </message>
    <message>
        <source>Dorvel&apos;s Homepage</source>
        <extracomment>The title of the first link of every written Web page: the maker&apos;s own home page.</extracomment>
        <translation>La page d’accueil de Dorvel</translation>
    </message>
    <message>
        <source>You can reach me by e-mail at: %1</source>
        <extracomment>A sentence of the written Web page; %1 is the author&apos;s e-mail address as a link.</extracomment>
        <translation>Vous pouvez m’écrire à l’adresse&#xa0;: %1</translation>
    </message>
    <message>
        <source>This Web Page was created on %1 with %2</source>
        <extracomment>The last line of every written Web page; %1 is today&apos;s date, %2 the program&apos;s name as a link to its home page.</extracomment>
        <translation>Cette page Web a été créée le %1 avec %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1 16-bit</source>
        <translation>Version %1 16 bits</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Put my page on the Web</source>
        <translation>Mettre ma page en ligne</translation>
    </message>
    <message>
        <source>Remember this server and user name (never the password)</source>
        <translation>Retenir ce serveur et ce nom d’utilisateur (jamais le mot de passe)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Address of that folder on the Web</source>
        <translation>Adresse de ce dossier sur le Web</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Mettre en ligne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Write the branch your Pages service shows, as in its settings (often main or gh-pages); left empty, the repository&apos;s own branch is used. Over https://, the password is an access token of your Git host.</source>
        <translation>Écrivez la branche que votre service Pages affiche, comme dans ses réglages (souvent main ou gh-pages)&#xa0;; vide, la branche du dépôt lui-même est utilisée. Par https://, le mot de passe est un jeton d’accès de votre hébergeur Git.</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Branche</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>The path %1 is longer than %2 characters. Please choose a shorter one.</source>
        <translation>Le chemin %1 dépasse %2 caractères. Veuillez en choisir un plus court.</translation>
    </message>
</context>
<context>
    <name>RemoteFolder</name>
    <message>
        <source>the connection could not be prepared</source>
        <extracomment>Why an upload did not work.</extracomment>
        <translation>la connexion n’a pas pu être préparée</translation>
    </message>
    <message>
        <source>the server answered with the code %1</source>
        <extracomment>Why an upload did not work; %1 is the number the server answered with.</extracomment>
        <translation>le serveur a répondu avec le code %1</translation>
    </message>
    <message>
        <source>the server&apos;s answer could not be read</source>
        <extracomment>Why an upload did not work.</extracomment>
        <translation>la réponse du serveur n’a pas pu être lue</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>All Images|*.gif;*.jpg|GIF Images|*.gif|JPG Images|*.jpg|All files|*.*</source>
        <extracomment>Filters of the picture dialogs: a description, &quot;|&quot;, its patterns, &quot;|&quot;, and so on.</extracomment>
        <translation>Toutes les images|*.gif;*.jpg|Images GIF|*.gif|Images JPG|*.jpg|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Locate Picture</source>
        <translation>Trouver l’image</translation>
    </message>
    <message>
        <source>Locate Background Image</source>
        <translation>Trouver l’image de fond</translation>
    </message>
    <message>
        <source>Load Text From File</source>
        <translation>Charger le texte d’un fichier</translation>
    </message>
    <message>
        <source>Text files|*.txt|All files|*.*</source>
        <translation>Fichiers texte|*.txt|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Save HTML As</source>
        <translation>Enregistrer le HTML sous</translation>
    </message>
    <message>
        <source>HTML files|*.htm|All files|*.*</source>
        <translation>Fichiers HTML|*.htm|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>by the Dorvel team</source>
        <translation>par l’équipe Dorvel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>A button of the window&apos;s lower row, beside a picture; &quot;&amp;&quot; marks its access letter, which no control of any page may share.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>A button of the window&apos;s lower row, beside a picture; &quot;&amp;&quot; marks its access letter, which no control of any page may share.</extracomment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Begi&amp;n</source>
        <extracomment>A button of the window&apos;s lower row, beside a picture; &quot;&amp;&quot; marks its access letter, which no control of any page may share.</extracomment>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>Do you really want to Quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Fi&amp;nish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>I want the standard background color.</source>
        <translation>Je veux la couleur de fond habituelle.</translation>
    </message>
    <message>
        <source>Check this to use the standard background color</source>
        <translation>Choisissez cette option pour garder la couleur de fond habituelle</translation>
    </message>
    <message>
        <source>I want a custom background color...</source>
        <translation>Je veux une autre couleur de fond…</translation>
    </message>
    <message>
        <source>Check this to choose a custom background color</source>
        <translation>Choisissez cette option pour définir une couleur de fond personnalisée</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Choose background color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message>
        <source>Click this to select a custom color</source>
        <translation>Cliquez ici pour choisir une couleur personnalisée</translation>
    </message>
    <message>
        <source>I want a background image...</source>
        <translation>Je veux une image de fond…</translation>
    </message>
    <message>
        <source>Check this to choose a background image</source>
        <translation>Choisissez cette option pour prendre une image de fond</translation>
    </message>
    <message>
        <source>Background image location</source>
        <translation>Emplacement de l’image de fond</translation>
    </message>
    <message>
        <source>I want a different color text...</source>
        <translation>Je veux une autre couleur de texte…</translation>
    </message>
    <message>
        <source>Check this to choose a custom text color</source>
        <translation>Cochez ceci pour choisir la couleur du texte</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Choose text color</source>
        <translation>Choisir la couleur du texte</translation>
    </message>
    <message>
        <source>Click this to select a custom text color</source>
        <translation>Cliquez ici pour choisir la couleur du texte</translation>
    </message>
    <message>
        <source>I want to include my e-mail address...</source>
        <translation>Je veux indiquer mon adresse e-mail…</translation>
    </message>
    <message>
        <source>Check this to include an e-mail address</source>
        <translation>Cochez ceci pour indiquer une adresse e-mail</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Enter an e-mail address here</source>
        <translation>Saisissez une adresse e-mail ici</translation>
    </message>
    <message>
        <source>There, wasn&apos;t that easy. Now all you have to do is press Fi&amp;nish to choose a filename for your HTML document, and then you are free to master the World Wide Web.</source>
        <translation>Voilà, ce n’était pas si difficile&#xa0;! Il ne vous reste qu’à cliquer sur &amp;Terminer pour choisir le nom de votre document HTML, et le World Wide Web est à vous.</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Click this to see your page in your Web browser before you save it</source>
        <translation>Cliquez ici pour voir votre page dans le navigateur avant de l’enregistrer</translation>
    </message>
    <message>
        <source>You have not entered your e-mail address. Do you want to continue?</source>
        <translation>Vous n’avez pas saisi votre adresse e-mail. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Thank You for using %1.</source>
        <translation>Merci d’avoir utilisé %1.</translation>
    </message>
    <message>
        <source>Your HTML document was created succcesfully. It is located at:</source>
        <translation>Votre document HTML a bien été créé. Il se trouve ici&#xa0;:</translation>
    </message>
    <message>
        <source>Now you can view your page in any Web viewer such as Internet Explorer or Netscape Navigator. You can upload your HTML file to  a Web Server so others on the Internet can view your page.</source>
        <translation>Vous pouvez voir votre page dans tout navigateur, comme Internet Explorer ou Netscape Navigator. Déposez le fichier HTML sur un serveur Web pour que tous la voient sur Internet.</translation>
    </message>
    <message>
        <source>&amp;View page</source>
        <translation>&amp;Voir la page</translation>
    </message>
    <message>
        <source>Click this to open your page in your Web browser</source>
        <translation>Cliquez ici pour ouvrir votre page dans le navigateur</translation>
    </message>
    <message>
        <source>Please Select the type of HTML formatting you want to have in your Web page.</source>
        <translation>Veuillez choisir le type de mise en forme HTML de votre page Web.</translation>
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
        <translation>Je veux une liste de liens…</translation>
    </message>
    <message>
        <source>Check this to include a list of links</source>
        <translation>Cochez ceci pour ajouter une liste de liens</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Link title</source>
        <translation>Titre du lien</translation>
    </message>
    <message>
        <source>Enter the link title here</source>
        <translation>Saisissez ici le titre du lien</translation>
    </message>
    <message>
        <source>Link URL</source>
        <translation>Adresse du lien</translation>
    </message>
    <message>
        <source>Enter the link URL here</source>
        <translation>Saisissez ici l’adresse du lien</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Click here to add the title and URL to the list</source>
        <translation>Cliquez ici pour ajouter le titre et l’adresse à la liste</translation>
    </message>
    <message>
        <source>Links added</source>
        <translation>Liens ajoutés</translation>
    </message>
    <message>
        <source>I want a line below my links</source>
        <translation>Je veux un trait sous les liens</translation>
    </message>
    <message>
        <source>Check this to include a line below the links</source>
        <translation>Cochez ceci pour mettre un trait sous les liens</translation>
    </message>
    <message>
        <source>Links rule width</source>
        <translation>Largeur du trait sous les liens</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>There is a limit of 10 links.</source>
        <translation>Vous ne pouvez pas avoir plus de 10 liens.</translation>
    </message>
    <message>
        <source>You have not entered any links. Do you want to continue?</source>
        <translation>Vous n’avez ajouté aucun lien. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Choose the background of your page:</source>
        <translation>Choisissez le fond de votre page&#xa0;:</translation>
    </message>
    <message>
        <source>Microsoft background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Choose microsoft background color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message>
        <source>I want my page to start right at the window&apos;s &amp;edge</source>
        <translation>Je veux que ma page commence au &amp;bord de la fenêtre</translation>
    </message>
    <message>
        <source>Almost done! You can add a paragraph to your page.</source>
        <translation>C’est presque fini&#xa0;! Vous pouvez ajouter un paragraphe à votre page.</translation>
    </message>
    <message>
        <source>I want to include a &amp;paragraph...</source>
        <translation>Je veux ajouter un pa&amp;ragraphe…</translation>
    </message>
    <message>
        <source>Type your paragraph here</source>
        <translation>Saisissez votre paragraphe ici</translation>
    </message>
    <message>
        <source>Microsoft paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>You have not entered a paragraph. Do you want to continue?</source>
        <translation>Vous n’avez pas saisi de paragraphe. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Internet Explorer can move a line of text across your page.</source>
        <translation>Internet Explorer peut faire défiler une ligne de texte sur votre page.</translation>
    </message>
    <message>
        <source>I want a &amp;scrolling text...</source>
        <translation>Je veux un &amp;texte défilant…</translation>
    </message>
    <message>
        <source>Microsoft scrolling text</source>
        <translation>Texte défilant</translation>
    </message>
    <message>
        <source>Welcome to my Home Page!</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Bienvenue sur ma page personnelle&#xa0;!</translation>
    </message>
    <message>
        <source>Enter the text that scrolls across your page</source>
        <translation>Saisissez le texte qui défile sur votre page</translation>
    </message>
    <message>
        <source>It scrolls from right to &amp;left</source>
        <translation>Il défile de droite à &amp;gauche</translation>
    </message>
    <message>
        <source>It scrolls from left to &amp;right</source>
        <translation>Il défile de gauche à &amp;droite</translation>
    </message>
    <message>
        <source>It goes back and &amp;forth</source>
        <translation>Il fait des &amp;allers-retours</translation>
    </message>
    <message>
        <source>You have not entered a scrolling text. Do you want to continue?</source>
        <translation>Vous n’avez pas saisi de texte défilant. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>I want my title to be:</source>
        <translation>Je veux que le titre de ma page soit&#xa0;:</translation>
    </message>
    <message>
        <source>Microsoft title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>My very own Home Page</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Ma page personnelle</translation>
    </message>
    <message>
        <source>Enter the title of your page here</source>
        <translation>Saisissez ici le titre de votre page</translation>
    </message>
    <message>
        <source>I want a &amp;headline...</source>
        <translation>Je veux un &amp;grand titre…</translation>
    </message>
    <message>
        <source>Microsoft headline</source>
        <translation>Grand titre</translation>
    </message>
    <message>
        <source>My Headline</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Mon grand titre</translation>
    </message>
    <message>
        <source>Enter your headline here</source>
        <translation>Saisissez votre grand titre ici</translation>
    </message>
    <message>
        <source>I want my page written in the font:</source>
        <translation>Je veux que ma page utilise la police&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the font of your page</source>
        <translation>Choisissez la police de votre page</translation>
    </message>
    <message>
        <source>Microsoft font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Internet Explorer: %1</source>
        <extracomment>The name assistive tools give the first page of the Internet Explorer style; %1 is its first label.</extracomment>
        <translation>Internet Explorer&#xa0;: %1</translation>
    </message>
    <message>
        <source>I want to include a paragraph...</source>
        <translation>Je veux ajouter un paragraphe…</translation>
    </message>
    <message>
        <source>Check this to include a paragraph</source>
        <translation>Cochez ceci pour ajouter un paragraphe</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Charger…</translation>
    </message>
    <message>
        <source>Click this to import text from a file</source>
        <translation>Cliquez ici pour importer le texte d’un fichier</translation>
    </message>
    <message>
        <source>Enter the paragraph here</source>
        <translation>Saisissez le paragraphe ici</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>I want a line below my paragraph</source>
        <translation>Je veux un trait sous le paragraphe</translation>
    </message>
    <message>
        <source>Check this to include a line below the paragraph</source>
        <translation>Cochez ceci pour mettre un trait sous le paragraphe</translation>
    </message>
    <message>
        <source>Paragraph rule width</source>
        <translation>Largeur du trait sous le paragraphe</translation>
    </message>
    <message>
        <source>You have not entered a title. Do you want to continue?</source>
        <translation>Vous n’avez pas saisi de titre. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>You have not entered a headline. Do you want to continue?</source>
        <translation>Vous n’avez pas saisi de grand titre. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>I want a sub-headline...</source>
        <translation>Je veux un sous-titre…</translation>
    </message>
    <message>
        <source>Check this to have a sub-headline</source>
        <translation>Cochez ceci pour avoir un sous-titre</translation>
    </message>
    <message>
        <source>Sub-headline</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>My sub-headline</source>
        <extracomment>The box&apos;s starting text, which the written page shows unless the user changes it.</extracomment>
        <translation>Mon sous-titre</translation>
    </message>
    <message>
        <source>Enter the sub-headline here</source>
        <translation>Saisissez le sous-titre ici</translation>
    </message>
    <message>
        <source>I want a line below my sub-headline</source>
        <translation>Je veux un trait sous le sous-titre</translation>
    </message>
    <message>
        <source>Check this to include a line below the sub-headline</source>
        <translation>Cochez ceci pour mettre un trait sous le sous-titre</translation>
    </message>
    <message>
        <source>Sub-headline rule width</source>
        <translation>Largeur du trait sous le sous-titre</translation>
    </message>
    <message>
        <source>I want a picture on my page...</source>
        <translation>Je veux une image sur ma page…</translation>
    </message>
    <message>
        <source>Check this to include a picture</source>
        <translation>Cochez ceci pour ajouter une image</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Emplacement de l’image</translation>
    </message>
    <message>
        <source>I want my picture centered.</source>
        <translation>Je veux mon image centrée.</translation>
    </message>
    <message>
        <source>Check this to center the picture</source>
        <translation>Cochez ceci pour centrer l’image</translation>
    </message>
    <message>
        <source>I want a line below my picture</source>
        <translation>Je veux un trait sous l’image</translation>
    </message>
    <message>
        <source>Check this to include a line below the picture</source>
        <translation>Cochez ceci pour mettre un trait sous l’image</translation>
    </message>
    <message>
        <source>Picture rule width</source>
        <translation>Largeur du trait sous l’image</translation>
    </message>
    <message>
        <source>You have not entered a sub-headline. Do you want to continue?</source>
        <translation>Vous n’avez pas saisi de sous-titre. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>You have not entered a picture location. Do you want to continue?</source>
        <translation>Vous n’avez pas indiqué où se trouve l’image. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Enter title here</source>
        <translation>Saisissez le titre ici</translation>
    </message>
    <message>
        <source>I want a headline...</source>
        <translation>Je veux un grand titre…</translation>
    </message>
    <message>
        <source>Check this to have a headline</source>
        <translation>Cochez ceci pour avoir un grand titre</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Grand titre</translation>
    </message>
    <message>
        <source>Enter headline here</source>
        <translation>Saisissez le grand titre ici</translation>
    </message>
    <message>
        <source>Make my headline the same as my title</source>
        <translation>Mon grand titre sera le titre de la page</translation>
    </message>
    <message>
        <source>Click to make the headline the same as the title</source>
        <translation>Cliquez pour reprendre le titre de la page comme grand titre</translation>
    </message>
    <message>
        <source>I want my headline centered.</source>
        <translation>Je veux mon grand titre centré.</translation>
    </message>
    <message>
        <source>Check this to center the headline</source>
        <translation>Cochez ceci pour centrer le grand titre</translation>
    </message>
    <message>
        <source>I want a line below my headline</source>
        <translation>Je veux un trait sous le grand titre</translation>
    </message>
    <message>
        <source>Check this to include a line below the headline</source>
        <translation>Cochez ceci pour mettre un trait sous le grand titre</translation>
    </message>
    <message>
        <source>Headline rule width</source>
        <translation>Largeur du trait sous le grand titre</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>The greeting&apos;s first letter, drawn large; the rest of the word follows it.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>elcome to:</source>
        <extracomment>The rest of the greeting&apos;s first word, after its first letter drawn large.</extracomment>
        <translation>ienvenue dans&#xa0;:</translation>
    </message>
    <message>
        <source>Follow the simple step by step wizard to create a professional looking Web page.</source>
        <translation>Suivez pas à pas cet assistant tout simple pour créer une page Web d’allure professionnelle.</translation>
    </message>
    <message>
        <source>Press &amp;Begin to continue</source>
        <translation>Cliquez sur &amp;Commencer</translation>
    </message>
    <message>
        <source>Check this to start your page right at the window&apos;s edge</source>
        <translation>Cochez ceci pour que votre page commence au bord de la fenêtre</translation>
    </message>
    <message>
        <source>Check this to have a scrolling text</source>
        <translation>Cochez ceci pour avoir un texte défilant</translation>
    </message>
    <message>
        <source>Check this to scroll the text from right to left</source>
        <translation>Choisissez cette option pour faire défiler le texte de droite à gauche</translation>
    </message>
    <message>
        <source>Check this to scroll the text from left to right</source>
        <translation>Choisissez cette option pour faire défiler le texte de gauche à droite</translation>
    </message>
    <message>
        <source>Check this to move the text back and forth</source>
        <translation>Choisissez cette option pour que le texte fasse des allers-retours</translation>
    </message>
    <message>
        <source>Your page was put on %1.</source>
        <extracomment>%1 is the server&apos;s address as the user typed it.</extracomment>
        <translation>Votre page a été mise en ligne sur %1.</translation>
    </message>
    <message>
        <source>View it on the Web</source>
        <translation>La voir sur le Web</translation>
    </message>
    <message>
        <source>Put on the &amp;Web...</source>
        <translation>Mettre en &amp;ligne…</translation>
    </message>
    <message>
        <source>Click this to copy your page and its pictures to your Web space</source>
        <translation>Cliquez ici pour copier votre page et ses images dans votre espace Web</translation>
    </message>
    <message>
        <source>Make my page easy to read on &amp;phones</source>
        <translation>Je veux ma page lisible sur &amp;mobile</translation>
    </message>
    <message>
        <source>Check this so that your page fits the screen of a phone</source>
        <translation>Cochez ceci pour que votre page tienne sur l’écran d’un téléphone</translation>
    </message>
    <message>
        <source>Open HTML Page</source>
        <translation>Ouvrir une page HTML</translation>
    </message>
    <message>
        <source>HTML documents|*.htm;*.html|All files|*.*</source>
        <translation>Documents HTML|*.htm;*.html|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>&amp;Open a page...</source>
        <translation>&amp;Ouvrir une page…</translation>
    </message>
    <message>
        <source>Click this to change a page that HTML Vantrel wrote before</source>
        <translation>Cliquez ici pour modifier une page déjà écrite par HTML Vantrel</translation>
    </message>
    <message>
        <source>The picture %1 of this page is missing. Put it back, or choose another picture, before you finish the page.</source>
        <extracomment>Shown when a page is opened whose picture is gone; %1 is the picture&apos;s full path.</extracomment>
        <translation>L’image %1 de cette page est introuvable. Remettez-la à sa place ou choisissez une autre image avant de terminer la page.</translation>
    </message>
    <message>
        <source>The pictures %1 and %2 of this page are missing. Put them back, or choose other pictures, before you finish the page.</source>
        <extracomment>Shown when a page is opened whose background image and picture are both gone; %1 and %2 are their full paths.</extracomment>
        <translation>Les images %1 et %2 de cette page sont introuvables. Remettez-les à leur place ou choisissez d’autres images avant de terminer la page.</translation>
    </message>
    <message>
        <source>Describe the picture for visitors who cannot see it</source>
        <translation>Décrivez l’image pour les visiteurs qui ne peuvent pas la voir</translation>
    </message>
    <message>
        <source>Say what the picture shows; leave this empty when it only decorates your page</source>
        <translation>Dites ce que montre l’image&#xa0;; laissez ce champ vide si elle ne fait que décorer votre page</translation>
    </message>
    <message>
        <source>Make my pictures &amp;quick to load</source>
        <translation>Je veux des images &amp;rapides à charger</translation>
    </message>
    <message>
        <source>Check this to make your pictures smaller and upright, without hidden camera data; the pictures you chose are not changed</source>
        <translation>Cochez ceci pour rendre vos images plus légères et droites, sans données cachées de l’appareil photo&#xa0;; les images choisies ne sont pas modifiées</translation>
    </message>
    <message>
        <source>Your page was put on the branch %2 of %1.</source>
        <extracomment>%1 is the repository&apos;s address, %2 the branch.</extracomment>
        <translation>Votre page a été mise sur la branche %2 de %1.</translation>
    </message>
    <message>
        <source>Your page was already on the branch %2 of %1, so nothing was changed.</source>
        <extracomment>%1 is the repository&apos;s address, %2 the branch.</extracomment>
        <translation>Votre page était déjà sur la branche %2 de %1, rien n’a donc été changé.</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <source>by the Dorvel team</source>
        <translation>par l’équipe Dorvel</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Nothing on the server was changed: your old files are still there as they were</source>
        <translation>Rien n’a été modifié sur le serveur&#xa0;: vos anciens fichiers y sont toujours, tels quels</translation>
    </message>
    <message>
        <source>These files are already new on the server: %1</source>
        <extracomment>%1 lists the names of the files, separated by commas.</extracomment>
        <translation>Ces fichiers sont déjà nouveaux sur le serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>. These are still the old ones: %1</source>
        <extracomment>%1 lists the names of the files, separated by commas.</extracomment>
        <translation>. Ceux-ci sont encore les anciens&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please type the address of your server first, for instance sftp://example.org/public_html/</source>
        <translation>Veuillez d’abord saisir l’adresse de votre serveur, par exemple sftp://example.org/public_html/</translation>
    </message>
    <message>
        <source>The server address starts with &quot;%1://&quot;, which this program cannot upload to. Use an address that starts with sftp://, ftps://, ftp:// or https://</source>
        <extracomment>%1 is the start of the typed address, as &quot;http&quot;.</extracomment>
        <translation>L’adresse du serveur commence par «&#xa0;%1://&#xa0;», vers laquelle ce programme ne sait pas envoyer. Utilisez une adresse qui commence par sftp://, ftps://, ftp:// ou https://</translation>
    </message>
    <message>
        <source>The server address names no server. Type it as your Web host gave it, for instance sftp://example.org/public_html/</source>
        <translation>L’adresse du serveur ne nomme aucun serveur. Saisissez-la telle que votre hébergeur vous l’a donnée, par exemple sftp://example.org/public_html/</translation>
    </message>
    <message>
        <source>An address that starts with http:// would send your password unencrypted, so it was not sent. Use the address that starts with https:// instead</source>
        <translation>Une adresse qui commence par http:// enverrait votre mot de passe sans chiffrement&#xa0;: il n’a donc pas été envoyé. Utilisez plutôt l’adresse qui commence par https://</translation>
    </message>
    <message>
        <source>No server called %1 could be found. Check the spelling of the server address and that you are connected to the Internet</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Aucun serveur nommé %1 n’a été trouvé. Vérifiez l’orthographe de l’adresse du serveur et que vous êtes bien connecté à Internet</translation>
    </message>
    <message>
        <source>The server %1 could not be reached. Check the server address and your Internet connection, then try again</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Le serveur %1 est injoignable. Vérifiez l’adresse du serveur et votre connexion Internet, puis réessayez</translation>
    </message>
    <message>
        <source>The server did not accept your user name or password. Check both (capital letters count) and try again</source>
        <translation>Le serveur n’a pas accepté votre nom d’utilisateur ou votre mot de passe. Vérifiez les deux (les majuscules comptent) et réessayez</translation>
    </message>
    <message>
        <source>The folder %1 does not exist on the server. Check the end of the server address, or create the folder first</source>
        <extracomment>%1 is the folder&apos;s path on the server.</extracomment>
        <translation>Le dossier %1 n’existe pas sur le serveur. Vérifiez la fin de l’adresse du serveur, ou créez d’abord le dossier</translation>
    </message>
    <message>
        <source>. If it lies in your home folder on the server, write ~ before it, as in %1</source>
        <extracomment>Follows the sentence that the folder does not exist; %1 is the address to write instead.</extracomment>
        <translation>. S’il se trouve dans votre dossier personnel sur le serveur, écrivez ~ devant, comme dans %1</translation>
    </message>
    <message>
        <source>You may not put files in the folder %1 on the server. Check the end of the server address, or ask your Web host which folder is yours</source>
        <extracomment>%1 is the folder&apos;s path on the server.</extracomment>
        <translation>Vous n’avez pas le droit de mettre des fichiers dans le dossier %1 du serveur. Vérifiez la fin de l’adresse du serveur, ou demandez à votre hébergeur quel dossier est le vôtre</translation>
    </message>
    <message>
        <source>Your Web space on the server is full. Delete some old files there, or ask your Web host for more space</source>
        <translation>Votre espace Web sur le serveur est plein. Supprimez-y quelques anciens fichiers, ou demandez plus de place à votre hébergeur</translation>
    </message>
    <message>
        <source>The server stopped taking %1 before it had all of it: your Web space there may be full, or the connection broke off. %2. Make room there if it is full, then try again</source>
        <extracomment>%1 is a file&apos;s name; %2 says that nothing on the server was changed.</extracomment>
        <translation>Le serveur a cessé de recevoir %1 avant de l’avoir en entier&#xa0;: votre espace Web y est peut-être plein, ou la connexion a été coupée. %2. Faites de la place s’il est plein, puis réessayez</translation>
    </message>
    <message>
        <source>The server %1 presented a different key than before. The upload was stopped</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Le serveur %1 a présenté une autre clé qu’auparavant. L’envoi a été arrêté</translation>
    </message>
    <message>
        <source>The server %1 could not prove that it really is %1 (%2). The upload was stopped and your password was not sent</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Le serveur %1 n’a pas pu prouver qu’il est bien %1 (%2). L’envoi a été arrêté et votre mot de passe n’a pas été envoyé</translation>
    </message>
    <message>
        <source>The server did not keep all of %1, so the file on the server was left as it was. Please try again</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Le serveur n’a pas gardé tout %1&#xa0;: le fichier sur le serveur est donc resté tel quel. Veuillez réessayer</translation>
    </message>
    <message>
        <source>The upload did not work: %1</source>
        <extracomment>%1 is the reason, as the connection&apos;s library or the server gave it.</extracomment>
        <translation>L’envoi n’a pas fonctionné&#xa0;: %1</translation>
    </message>
    <message>
        <source>The connection to the server broke off. %1. Put the page on the Web again once the connection works</source>
        <extracomment>%1 says which files on the server are new and which are still the old ones.</extracomment>
        <translation>La connexion au serveur a été coupée. %1. Remettez la page en ligne dès que la connexion fonctionne</translation>
    </message>
    <message>
        <source>The part of HTML Vantrel that puts pages on the Web could not be loaded, so nothing was sent. Installing the program again should mend this (%1)</source>
        <extracomment>%1 is the reason the system gave.</extracomment>
        <translation>La partie de HTML Vantrel qui met les pages en ligne n’a pas pu être chargée&#xa0;; rien n’a été envoyé. Réinstallez le programme pour y remédier (%1)</translation>
    </message>
    <message>
        <source>These are still the old ones: %1</source>
        <extracomment>%1 lists the names of the files, separated by commas.</extracomment>
        <translation>Ceux-ci sont encore les anciens&#xa0;: %1</translation>
    </message>
    <message>
        <source>The old %1 could not be put back in its place: if the server shows no %1, the old one is there under the hidden name %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the hidden name its old copy has on the server.</extracomment>
        <translation>L’ancien fichier %1 n’a pas pu être remis à sa place&#xa0;: si le serveur n’affiche aucun fichier %1, l’ancien s’y trouve sous le nom caché %2</translation>
    </message>
    <message>
        <source>The server&apos;s key could not be added to %1 (%2), so nothing was sent. Check that you may write there, then try again</source>
        <extracomment>%1 is the path of the user&apos;s known_hosts file; %2 the reason the system gave.</extracomment>
        <translation>La clé du serveur n’a pas pu être ajoutée à %1 (%2), rien n’a donc été envoyé. Vérifiez que vous pouvez y écrire, puis réessayez</translation>
    </message>
    <message>
        <source>The server address holds the user name %1, but the box User name holds %2. Write the user name in the box User name only</source>
        <extracomment>%1 is the user name written in the server address, %2 the one in the User name box.</extracomment>
        <translation>L’adresse du serveur contient le nom d’utilisateur %1, mais la case Nom d’utilisateur contient %2. Écrivez le nom d’utilisateur seulement dans la case Nom d’utilisateur</translation>
    </message>
    <message>
        <source>The server address holds a password that differs from the one in the box Password, so nothing was sent. Write the password in the box Password only</source>
        <translation>L’adresse du serveur contient un mot de passe différent de celui de la case Mot de passe, rien n’a donc été envoyé. Écrivez le mot de passe seulement dans la case Mot de passe</translation>
    </message>
    <message>
        <source>The server %1 does not offer an encrypted connection, so your password was not sent. Ask your Web host which address to use (%2)</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Le serveur %1 n’offre pas de connexion chiffrée, votre mot de passe n’a donc pas été envoyé. Demandez à votre hébergeur quelle adresse utiliser (%2)</translation>
    </message>
    <message>
        <source>No secure connection to the server %1 could be set up, so nothing was sent. Check the server address and try again (%2)</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Aucune connexion sécurisée au serveur %1 n’a pu être établie, rien n’a donc été envoyé. Vérifiez l’adresse du serveur et réessayez (%2)</translation>
    </message>
    <message>
        <source>The server refused to rename or remove a file in the folder %1 (%2)</source>
        <extracomment>%1 is the folder&apos;s path on the server; %2 the reason the connection&apos;s library gave.</extracomment>
        <translation>Le serveur a refusé de renommer ou de supprimer un fichier dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>The server %1 answered in a way this program does not understand (%2)</source>
        <extracomment>%1 is the server&apos;s name; %2 the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Le serveur %1 a répondu d’une manière que ce programme ne comprend pas (%2)</translation>
    </message>
    <message>
        <source>There was not enough memory to go on with the upload. Close other programs and try again (%1)</source>
        <extracomment>%1 is the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>La mémoire ne suffisait pas pour poursuivre l’envoi. Fermez d’autres programmes et réessayez (%1)</translation>
    </message>
    <message>
        <source>Something this program did not expect went wrong, and the upload was stopped (%1)</source>
        <extracomment>%1 is the reason the connection&apos;s library gave, in English.</extracomment>
        <translation>Un problème que ce programme n’attendait pas est survenu, et l’envoi a été arrêté (%1)</translation>
    </message>
    <message>
        <source>You cancelled the upload</source>
        <translation>Vous avez annulé la mise en ligne</translation>
    </message>
    <message>
        <source>The server address %1 names a folder outside the repository. Write the folder after &quot;.git&quot; without &quot;..&quot; or &quot;.git&quot; in it</source>
        <extracomment>%1 is the server address as the user typed it.</extracomment>
        <translation>L’adresse du serveur %1 désigne un dossier hors du dépôt. Écrivez le dossier après «&#xa0;.git&#xa0;» sans «&#xa0;..&#xa0;» ni «&#xa0;.git&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a branch. Leave the box Branch empty, or write the branch your Pages service shows, for instance main or pages</source>
        <extracomment>%1 is the branch name the user typed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être le nom d’une branche. Laissez la case Branche vide, ou écrivez la branche que votre service Pages affiche, par exemple main ou pages</translation>
    </message>
    <message>
        <source>The repository %1 was not found. Check the server address, and that the repository exists and you may see it</source>
        <extracomment>%1 is the repository&apos;s address.</extracomment>
        <translation>Le dépôt %1 est introuvable. Vérifiez l’adresse du serveur, que le dépôt existe et que vous pouvez le voir</translation>
    </message>
    <message>
        <source>The server did not accept your user name or access token. Check both, and that the token may still be used and may write to the repository</source>
        <translation>Le serveur n’a pas accepté votre nom d’utilisateur ou votre jeton d’accès. Vérifiez les deux, et que le jeton est encore valable et peut écrire dans le dépôt</translation>
    </message>
    <message>
        <source>The server did not let the account %1 in with your SSH keys. Add your public key to your account on the server, or use the address that starts with https://</source>
        <extracomment>%1 is the account the server was asked to let in, as &quot;git&quot;.</extracomment>
        <translation>Le serveur n’a pas laissé entrer le compte %1 avec vos clés SSH. Ajoutez votre clé publique à votre compte sur le serveur, ou utilisez l’adresse qui commence par https://</translation>
    </message>
    <message>
        <source>You may not change the repository %1. Ask its owner to let you write to it, or use a repository of your own</source>
        <extracomment>%1 is the repository&apos;s address.</extracomment>
        <translation>Vous n’avez pas le droit de modifier le dépôt %1. Demandez à son propriétaire de vous laisser y écrire, ou utilisez un dépôt à vous</translation>
    </message>
    <message>
        <source>The server refused changes to the branch %1, which may be protected there (%2). Nothing was changed. Choose another branch, or allow changes to it in the repository&apos;s settings</source>
        <extracomment>%1 is the branch&apos;s name; %2 what the server said.</extracomment>
        <translation>Le serveur a refusé les modifications de la branche %1, qui y est peut-être protégée (%2). Rien n’a été changé. Choisissez une autre branche, ou autorisez-y les modifications dans les réglages du dépôt</translation>
    </message>
    <message>
        <source>Someone else changed the branch %1 while your page went up, twice. Nothing was changed. Please try again in a moment</source>
        <extracomment>%1 is the branch&apos;s name.</extracomment>
        <translation>Quelqu’un d’autre a modifié la branche %1 pendant l’envoi de votre page, deux fois. Rien n’a été changé. Veuillez réessayer dans un instant</translation>
    </message>
    <message>
        <source>The connection to the server broke off while the repository took your page. It holds either your old page or the new one, whole. Put the page on the Web again once the connection works</source>
        <translation>La connexion au serveur s’est interrompue pendant que le dépôt recevait votre page. Il contient soit votre ancienne page, soit la nouvelle, entière. Remettez la page sur le Web dès que la connexion fonctionne</translation>
    </message>
</context>
<context>
    <name>Uploader</name>
    <message>
        <source>the server shows %1 with another size than was sent</source>
        <extracomment>Why an upload did not work; %1 is a file&apos;s name.</extracomment>
        <translation>le serveur indique pour %1 une autre taille que celle envoyée</translation>
    </message>
    <message>
        <source>The name %1 holds a line break or another control character, which an FTP server could take for a command, so nothing was sent. Give the file another name, or use an address that starts with sftp://</source>
        <extracomment>%1 is a file&apos;s name, its control characters shown as signs such as ␊.</extracomment>
        <translation>Le nom %1 contient un saut de ligne ou un autre caractère de contrôle, qu’un serveur FTP pourrait prendre pour une commande&#xa0;; rien n’a donc été envoyé. Donnez un autre nom au fichier, ou utilisez une adresse qui commence par sftp://</translation>
    </message>
    <message>
        <source>%1 is a link to %2. Only ordinary files are put on the Web, so nothing was sent</source>
        <extracomment>%1 is a file&apos;s path, %2 the path its link leads to.</extracomment>
        <translation>%1 est un lien vers %2. Seuls les fichiers ordinaires sont mis en ligne&#xa0;; rien n’a donc été envoyé</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file but a folder, a device or the like. Only ordinary files are put on the Web, so nothing was sent</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 n’est pas un fichier ordinaire, mais un dossier, un périphérique ou autre chose de ce genre. Seuls les fichiers ordinaires sont mis en ligne&#xa0;; rien n’a donc été envoyé</translation>
    </message>
</context>
<context>
    <name>WebPicture</name>
    <message>
        <source>Cannot read the picture %1</source>
        <extracomment>Shown when a JPEG or PNG picture to be made quick to load is damaged; %1 is its path.</extracomment>
        <translation>Impossible de lire l’image %1</translation>
    </message>
</context>
<context>
    <name>WrappedText</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
</TS>
