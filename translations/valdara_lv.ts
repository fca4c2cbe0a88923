<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="ru_RU">
<context>
    <name>Valdara</name>
    <message>
        <source>Запустить Valdara v2.0?</source>
        <translation>Palaist Valdara v2.0?</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Перед тем, как нажать &quot;ОК&quot; введите своё имя!</source>
        <translation>Pirms nospiežat „Labi”, ierakstiet savu vārdu!</translation>
    </message>
    <message>
        <source>Имя игрока</source>
        <translation>Spēlētāja vārds</translation>
    </message>
    <message>
        <source>Игрок1</source>
        <translation>Spēlētājs1</translation>
    </message>
    <message>
        <source>Сменить правительство</source>
        <translation>Mainīt valdību</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы сменить правительство или улучшить его.</source>
        <translation>Noklikšķiniet šeit, lai nomainītu vai uzlabotu valdību.</translation>
    </message>
    <message>
        <source>Дипломатия</source>
        <translation>Diplomātija</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы открыть окно дипломатии.</source>
        <translation>Noklikšķiniet šeit, lai atvērtu diplomātijas logu.</translation>
    </message>
    <message>
        <source>Конец хода</source>
        <translation>Beigt gājienu</translation>
    </message>
    <message>
        <source>Сохранить игру...</source>
        <translation>Saglabāt spēli...</translation>
    </message>
    <message>
        <source>Открыть игру...</source>
        <translation>Atvērt spēli...</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Saglabāt spēli</translation>
    </message>
    <message>
        <source>Открыть игру</source>
        <translation>Atvērt spēli</translation>
    </message>
    <message>
        <source>Сохранённые игры Valdara (*.valdara)</source>
        <translation>Valdara saglabātās spēles (*.valdara)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Visas datnes (*)</translation>
    </message>
    <message>
        <source>Закончит ход.</source>
        <translation>Pabeigt gājienu.</translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation>Ziņojumi</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Datne</translation>
    </message>
    <message>
        <source>&amp;Действия</source>
        <translation>D&amp;arbības</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Par programmu</translation>
    </message>
    <message>
        <source>Карта вашего гос-тва</source>
        <translation>Jūsu valsts karte</translation>
    </message>
    <message>
        <source>Лого вашего правительства</source>
        <translation>Jūsu valdības logotips</translation>
    </message>
    <message>
        <source>Война</source>
        <translation>Karš</translation>
    </message>
    <message>
        <source>Владения ЛР</source>
        <translation>LR zemes</translation>
    </message>
    <message>
        <source>Вторжение ваших войск на территорию Эстонии.</source>
        <translation>Jūsu armijas iebrukums Igaunijā</translation>
    </message>
    <message>
        <source>Вторжение ваших войск на территорию Литвы</source>
        <translation>Jūsu armijas iebrukums Lietuvā</translation>
    </message>
    <message>
        <source>Вторжение ваших войск на территорию Беларуси</source>
        <translation>Jūsu armijas iebrukums Baltkrievijā</translation>
    </message>
    <message>
        <source>Дата(м., г.,):</source>
        <translation>Datums:</translation>
    </message>
    <message>
        <source>Очки:</source>
        <translation>Punkti:</translation>
    </message>
    <message>
        <source>Правительство:</source>
        <translation>Valdība:</translation>
    </message>
    <message>
        <source>Текущее правительство</source>
        <translation>Pašreizējā valdība</translation>
    </message>
    <message>
        <source>Работа оппозиции:</source>
        <translation>Opozīcija:</translation>
    </message>
    <message>
        <source>Оценка одобрения:</source>
        <translation>Atbalsts:</translation>
    </message>
    <message>
        <source>Войска:</source>
        <translation>Armija:</translation>
    </message>
    <message>
        <source>Республика</source>
        <translation>Republika</translation>
    </message>
    <message>
        <source>Коммунизм</source>
        <translation>Komunisms</translation>
    </message>
    <message>
        <source>Неонацизм</source>
        <translation>Neonacisms</translation>
    </message>
    <message>
        <source>Монархия</source>
        <translation>Monarhija</translation>
    </message>
    <message>
        <source>Демократия</source>
        <translation>Demokrātija</translation>
    </message>
    <message>
        <source>Анархия</source>
        <translation>Anarhija</translation>
    </message>
    <message>
        <source>Социализм</source>
        <translation>Sociālisms</translation>
    </message>
    <message>
        <source>Внимание! Сменить правительство вы сможете только один раз за всё время! Так что будьте внимательны в выборе форме правления!</source>
        <translation>Uzmanību! Valdību varēsiet nomainīt tikai vienu reizi visā spēlē, tāpēc izvēlieties valsts iekārtu rūpīgi!</translation>
    </message>
    <message>
        <source>Текущее:</source>
        <translation>Pašreizējā:</translation>
    </message>
    <message>
        <source>Очки за 1 ход:</source>
        <translation>Punkti gājienā:</translation>
    </message>
    <message>
        <source>Дипломатия:</source>
        <translation>Diplomātija:</translation>
    </message>
    <message>
        <source>Военное положение:</source>
        <translation>Militārais spēks:</translation>
    </message>
    <message>
        <source>Счастье граждан:</source>
        <translation>Laime:</translation>
    </message>
    <message>
        <source>Образование:</source>
        <translation>Izglītība:</translation>
    </message>
    <message>
        <source>Богатства страны:</source>
        <translation>Valsts bagātība:</translation>
    </message>
    <message>
        <source>Градация оценок работы правительства на благо страны:</source>
        <translation>Valdības darba vērtējuma skala:</translation>
    </message>
    <message>
        <source>1 - Ужасное</source>
        <translation>1 - Briesmīgi</translation>
    </message>
    <message>
        <source>2 - Плохое</source>
        <translation>2 - Slikti</translation>
    </message>
    <message>
        <source>3 - Удовлетворительное</source>
        <translation>3 - Apmierinoši</translation>
    </message>
    <message>
        <source>4 - Хорошее</source>
        <translation>4 - Labi</translation>
    </message>
    <message>
        <source>5 - Отличное</source>
        <translation>5 - Izcili</translation>
    </message>
    <message>
        <source>Выбрать правительство: Коммунизм</source>
        <translation>Izvēlēties valdību: komunisms</translation>
    </message>
    <message>
        <source>Выбрать правительство: Неонацизм</source>
        <translation>Izvēlēties valdību: neonacisms</translation>
    </message>
    <message>
        <source>Выбрать правительство: монархия</source>
        <translation>Izvēlēties valdību: monarhija</translation>
    </message>
    <message>
        <source>Выбрать правительство: Демократия</source>
        <translation>Izvēlēties valdību: demokrātija</translation>
    </message>
    <message>
        <source>Принять выбранную форму правления</source>
        <translation>Pieņemt izvēlēto valsts iekārtu</translation>
    </message>
    <message>
        <source>Принять новую форму правления</source>
        <translation>Pieņemt jaunu valsts iekārtu</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Улучшить правительство</source>
        <translation>Uzlabot valdību</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datne</translation>
    </message>
    <message>
        <source>Закрыть и принять выбр. форм. прав.</source>
        <translation>Aizvērt un pieņemt izvēlēto iekārtu</translation>
    </message>
    <message>
        <source>Смена правительства на:</source>
        <translation>Valdības maiņa: </translation>
    </message>
    <message>
        <source>Что вы хотите улучшить в правительстве:</source>
        <translation>Uzlabojamā joma valdības darbā:</translation>
    </message>
    <message>
        <source>Дипломатию</source>
        <translation>Diplomātija</translation>
    </message>
    <message>
        <source>Войска</source>
        <translation>Armija</translation>
    </message>
    <message>
        <source>Счастье</source>
        <translation>Laime</translation>
    </message>
    <message>
        <source>Образование</source>
        <translation>Izglītība</translation>
    </message>
    <message>
        <source>Богатство страны</source>
        <translation>Valsts bagātība</translation>
    </message>
    <message>
        <source>Для того, чтобы вызвать какую-нибудь страну на дипломатический приём, щёлкайте по соответствующим флагам!</source>
        <translation>Lai uzaicinātu kādu valsti uz diplomātisku pieņemšanu, noklikšķiniet uz tās karoga!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Страна:</source>
        <translation>Valsts:</translation>
    </message>
    <message>
        <source>Хорошее отношение(% от народа):</source>
        <translation>Labvēlīga attieksme (% tautas):</translation>
    </message>
    <message>
        <source>Соглашения:</source>
        <translation>Līgumi:</translation>
    </message>
    <message>
        <source>Покинуть окно дипломатии</source>
        <translation>Beigt sarunas</translation>
    </message>
    <message>
        <source>Предложений пока не поступало.</source>
        <translation>Priekšlikumi vēl nav saņemti.</translation>
    </message>
    <message>
        <source>Прекращение огня</source>
        <translation>Pamiers</translation>
    </message>
    <message>
        <source>Мирный договор</source>
        <translation>Miera līgums</translation>
    </message>
    <message>
        <source>Дружба</source>
        <translation>Draudzība</translation>
    </message>
    <message>
        <source>Союз</source>
        <translation>Savienība</translation>
    </message>
    <message>
        <source>Объединить гос-тва</source>
        <translation>Apvienot valstis</translation>
    </message>
    <message>
        <source>Вступить в НАТО</source>
        <translation>Iestāties NATO</translation>
    </message>
    <message>
        <source>Войти в США</source>
        <translation>Iekļauties ASV</translation>
    </message>
    <message>
        <source>Вступить в ЕС</source>
        <translation>Iestāties ES</translation>
    </message>
    <message>
        <source>Войти в Великобританию</source>
        <translation>Iekļauties Lielbritānijā</translation>
    </message>
    <message>
        <source>Войти в СНГ</source>
        <translation>Iestāties NVS</translation>
    </message>
    <message>
        <source> Да здравствует республика!</source>
        <translation> Lai dzīvo republika!</translation>
    </message>
    <message>
        <source>Мы вас не любим!</source>
        <translation>Jūs mums nepatīkat!</translation>
    </message>
    <message>
        <source>Извините, но сейчас мы не можем заключить союз с вами. Постарайтесь улучшить отношение к вам нашего народа.</source>
        <translation>Atvainojiet, bet pašlaik mēs nevaram noslēgt ar jums savienību. Centieties uzlabot mūsu tautas attieksmi pret jums.</translation>
    </message>
    <message>
        <source>Извините, но народ не хочет присоединяться к Латвии сейчас.</source>
        <translation>Atvainojiet, bet tauta pašlaik nevēlas pievienoties Latvijai.</translation>
    </message>
    <message>
        <source>Очень хорошо! Заключаем союз немедленно!</source>
        <translation>Ļoti labi! Noslēdzam savienību nekavējoties!</translation>
    </message>
    <message>
        <source>Очень хорошо! Мы вас берём!</source>
        <translation>Ļoti labi! Mēs jūs uzņemam!</translation>
    </message>
    <message>
        <source>Да! Давайте жить дружно!</source>
        <translation>Jā! Dzīvosim draudzīgi!</translation>
    </message>
    <message>
        <source>Эстония</source>
        <translation>Igaunija</translation>
    </message>
    <message>
        <source>Литва</source>
        <translation>Lietuva</translation>
    </message>
    <message>
        <source>Беларусь</source>
        <translation>Baltkrievija</translation>
    </message>
    <message>
        <source>США</source>
        <translation>ASV</translation>
    </message>
    <message>
        <source>Великобритания</source>
        <translation>Lielbritānija</translation>
    </message>
    <message>
        <source>Россия</source>
        <translation>Krievija</translation>
    </message>
    <message>
        <source>Украина</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Польша</source>
        <translation>Polija</translation>
    </message>
    <message>
        <source>Латвия</source>
        <translation>Latvija</translation>
    </message>
    <message>
        <source>Статус этонцев:</source>
        <translation>Igaunija atbild:</translation>
    </message>
    <message>
        <source>Статус литовцев:</source>
        <translation>Lietuva atbild:</translation>
    </message>
    <message>
        <source>Статус Беларусии:</source>
        <translation>Baltkrievija atbild:</translation>
    </message>
    <message>
        <source>Статус американцев:</source>
        <translation>ASV atbild:</translation>
    </message>
    <message>
        <source>Статус британцев:</source>
        <translation>Lielbritānija atbild:</translation>
    </message>
    <message>
        <source>Статус русских:</source>
        <translation>Krievija atbild:</translation>
    </message>
    <message>
        <source>Статус Украины</source>
        <translation>Ukraina atbild:</translation>
    </message>
    <message>
        <source>Статус Польши:</source>
        <translation>Polija atbild:</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Эстонией</source>
        <translation>Noklikšķiniet šeit, lai sāktu diplomātiju ar Igauniju</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Литвой</source>
        <translation>Noklikšķiniet šeit, lai sāktu diplomātiju ar Lietuvu</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Беларусью</source>
        <translation>Noklikšķiniet šeit, lai sāktu diplomātiju ar Baltkrieviju</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с США</source>
        <translation>Noklikšķiniet šeit, lai sāktu diplomātiju ar ASV</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Великобританией</source>
        <translation>Noklikšķiniet šeit, lai sāktu diplomātiju ar Lielbritāniju</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Россией</source>
        <translation>Noklikšķiniet šeit, lai sāktu diplomātiju ar Krieviju</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Украиной</source>
        <translation>Noklikšķiniet šeit, lai sāktu diplomātiju ar Ukrainu</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Польшей</source>
        <translation>Noklikšķiniet šeit, lai sāktu diplomātiju ar Poliju</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Эстонией!</source>
        <translation> Latvija noslēdza savienību ar Igauniju!</translation>
    </message>
    <message>
        <source> Эстония присоединилась к Латвии!</source>
        <translation> Igaunija pievienojās Latvijai!</translation>
    </message>
    <message>
        <source>Эстония присоединилась к Латвии из-за результатов народного референдума!</source>
        <translation>Igaunija pievienojās Latvijai pēc tautas nobalsošanas!</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Литвой!</source>
        <translation> Latvija noslēdza savienību ar Lietuvu!</translation>
    </message>
    <message>
        <source> Литва присоединилась к Латвии!</source>
        <translation> Lietuva pievienojās Latvijai!</translation>
    </message>
    <message>
        <source>Литва присоединилась к Латвии из-за результатов народного референдума!</source>
        <translation>Lietuva pievienojās Latvijai pēc tautas nobalsošanas!</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Беларуссией!</source>
        <translation> Latvija noslēdza savienību ar Baltkrieviju!</translation>
    </message>
    <message>
        <source> Беларусь присоединилась к Латвии!</source>
        <translation> Baltkrievija pievienojās Latvijai!</translation>
    </message>
    <message>
        <source>Беларусь присоединилась к Латвии из-за результатов народного референдума!</source>
        <translation>Baltkrievija pievienojās Latvijai pēc tautas nobalsošanas!</translation>
    </message>
    <message>
        <source> Латвия вступила в НАТО!</source>
        <translation> Latvija iestājās NATO!</translation>
    </message>
    <message>
        <source>Извините, но такие вы нам не нужны</source>
        <translation>Atvainojiet, bet tādi jūs mums neesat vajadzīgi</translation>
    </message>
    <message>
        <source> Невероятное событие! Латвия вошла в состав США!</source>
        <translation> Neticams notikums! Latvija kļuvusi par ASV daļu!</translation>
    </message>
    <message>
        <source>Латвия вошла в США из-за результатов народного референдума!</source>
        <translation>Latvija pievienojās ASV pēc tautas nobalsošanas!</translation>
    </message>
    <message>
        <source>Вы что, с ума сошли?</source>
        <translation>Vai esat prātu zaudējuši?</translation>
    </message>
    <message>
        <source> Латвия вошла в ЕС!</source>
        <translation> Latvija iestājās ES!</translation>
    </message>
    <message>
        <source>Мы вам очень рады!</source>
        <translation>Mēs par jums ļoti priecājamies!</translation>
    </message>
    <message>
        <source>Извините, но сейчас мы не можем взять вас в ЕС сейчас!</source>
        <translation>Atvainojiet, bet pašlaik mēs nevaram uzņemt jūs ES!</translation>
    </message>
    <message>
        <source> Великобритания присоединилась к Латвии!</source>
        <translation> Lielbritānija pievienojās Latvijai!</translation>
    </message>
    <message>
        <source>Латвия присоединилась к Великобритании в результате народного референдума!</source>
        <translation>Latvija pievienojās Lielbritānijai pēc tautas nobalsošanas!</translation>
    </message>
    <message>
        <source>Нет, мы вас пока не берём</source>
        <translation>Nē, pagaidām mēs jūs neuzņemam</translation>
    </message>
    <message>
        <source> Латвия вступила в СНГ!</source>
        <translation> Latvija iestājās NVS!</translation>
    </message>
    <message>
        <source>Извините, но пока мы не можем заключить с вами этого сообщения</source>
        <translation>Atvainojiet, bet pagaidām mēs nevaram noslēgt ar jums šo vienošanos</translation>
    </message>
    <message>
        <source> Невероятное событие! Россия объединилась с Латвией!</source>
        <translation> Neticams notikums! Krievija apvienojās ar Latviju!</translation>
    </message>
    <message>
        <source>Россия объединилась с Латвией.</source>
        <translation>Krievija apvienojās ar Latviju.</translation>
    </message>
    <message>
        <source>Мы пока ещё не готовы к этому.</source>
        <translation>Mēs tam vēl neesam gatavi.</translation>
    </message>
    <message>
        <source>Договорились!</source>
        <translation>Norunāts!</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Украиной!</source>
        <translation> Latvija noslēdza savienību ar Ukrainu!</translation>
    </message>
    <message>
        <source> Украина присоединилась к Латвии!</source>
        <translation> Ukraina pievienojās Latvijai!</translation>
    </message>
    <message>
        <source>Украина объединилась с Латвией!</source>
        <translation>Ukraina apvienojās ar Latviju!</translation>
    </message>
    <message>
        <source>Ладно, давайте улучшим отношения между нашими гос-ми.</source>
        <translation>Labi, uzlabosim attiecības starp mūsu valstīm.</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Польшей!</source>
        <translation> Latvija noslēdza savienību ar Poliju!</translation>
    </message>
    <message>
        <source> Польша присоединилась к Латвии!</source>
        <translation> Polija pievienojās Latvijai!</translation>
    </message>
    <message>
        <source>Польша объединилась с Латвией!</source>
        <translation>Polija apvienojās ar Latviju!</translation>
    </message>
    <message>
        <source>Сводка: Вы и ваши миротворческие силы пришли к власти. Как только очков у вас становиться меньше 0, вы проигрываете, а если больше 1000, то выигрываете и становитесь лучшим правителем Латвии. Если к 2010 году вы не наберёте нужных для победы очков, то это будет считаться как поражение. Задача: Набрать как можно больше очков за время которое вам отделено для власти.</source>
        <translation>Kopsavilkums: Jūs un jūsu miera uzturēšanas spēki esat nākuši pie varas. Tiklīdz jūsu punktu skaits kļūst mazāks par 0, jūs zaudējat, bet, ja tas pārsniedz 1000, jūs uzvarat un kļūstat par labāko Latvijas valdnieku. Ja līdz 2010. gadam nesavāksiet uzvarai vajadzīgos punktus, tas tiks uzskatīts par zaudējumu. Uzdevums: savākt pēc iespējas vairāk punktu jums atvēlētajā laikā pie varas.</translation>
    </message>
    <message>
        <source>Оппозизия потихоньку одерживает над вами вверх!</source>
        <translation>Opozīcija pamazām gūst virsroku pār jums!</translation>
    </message>
    <message>
        <source>Ваше положение в правительстве в этом году стабильное</source>
        <translation>Jūsu stāvoklis valdībā šogad ir stabils</translation>
    </message>
    <message>
        <source>Наша дипломатия оставляет желать лучшего</source>
        <translation>Mūsu diplomātija ir tālu no vēlamā</translation>
    </message>
    <message>
        <source>Наши войска не имеют достаточной подготовки!</source>
        <translation>Mūsu armija nav pietiekami apmācīta!</translation>
    </message>
    <message>
        <source>Народ не доволен! В наших городах возможны восстания!!!</source>
        <translation>Tauta ir neapmierināta! Mūsu pilsētās iespējamas sacelšanās!!!</translation>
    </message>
    <message>
        <source>Не все граждане страны имеют достаточное образование!</source>
        <translation>Ne visiem valsts pilsoņiem ir pietiekama izglītība!</translation>
    </message>
    <message>
        <source>Пожалуйста! Обратите на низкий уровень жизни в стране!</source>
        <translation>Lūdzu! Pievērsiet uzmanību zemajam dzīves līmenim valstī!</translation>
    </message>
    <message>
        <source>К сожалению в Польше поймали вашего шпиона =&gt; отношения сильно портятся!</source>
        <translation>Diemžēl Polijā notverts jūsu spiegs =&gt; attiecības stipri pasliktinās!</translation>
    </message>
    <message>
        <source>Беспорядки в правительстве!!!  Счастье горожан падает!</source>
        <translation>Nekārtības valdībā!!!  Laime valstī krītas!</translation>
    </message>
    <message>
        <source>Да здравствует республика! В ООН отношение к вам заметно улучшилось =&gt; Дипломатия увеличивается!</source>
        <translation>Lai dzīvo republika! ANO attieksme pret jums manāmi uzlabojusies =&gt; diplomātija pieaug!</translation>
    </message>
    <message>
        <source>Вам удаётся временно ликвидировать оппозицию!</source>
        <translation>Jums uz laiku izdodas likvidēt opozīciju!</translation>
    </message>
    <message>
        <source>Ваш визит в Беларусь существенно помог тамошней оппозиции в борьбе против диктатуры!</source>
        <translation>Jūsu vizīte Baltkrievijā būtiski palīdzēja vietējai opozīcijai cīņā pret diktatūru!</translation>
    </message>
    <message>
        <source>О Боже! В стране твориться что-то необъяснимое! Анархия! Анархия! Скорее сменяйте правительство на что-нибудь другое!</source>
        <translation>Ak Dievs! Valstī notiek kaut kas neizskaidrojams! Anarhija! Anarhija! Steidzami nomainiet valdību uz kaut ko citu!</translation>
    </message>
    <message>
        <source>ВОЙНА</source>
        <translation>KARŠ</translation>
    </message>
    <message>
        <source>Армий:</source>
        <translation>Armijas:</translation>
    </message>
    <message>
        <source>В бой!</source>
        <translation>Uzbrukt!</translation>
    </message>
    <message>
        <source>Dievs Sveti Latviju... Войска Латвийской Республики захватили Эстонию.</source>
        <translation>Dievs, svētī Latviju! Latvijas Republikas armija ir ieņēmusi Igauniju.</translation>
    </message>
    <message>
        <source>Dievs Sveti Latviju... Войска Латвийской Республики захватили Литву.</source>
        <translation>Dievs, svētī Latviju! Latvijas Republikas armija ir ieņēmusi Lietuvu.</translation>
    </message>
    <message>
        <source>Dievs Sveti Latviju... Войска Латвийской Республики захватили Беларусь.</source>
        <translation>Dievs, svētī Latviju! Latvijas Republikas armija ir ieņēmusi Baltkrieviju.</translation>
    </message>
    <message>
        <source>Эстонские территории приносят нам небольшой доход!</source>
        <translation>Igaunijas teritorijas mums nes nelielus ienākumus!</translation>
    </message>
    <message>
        <source>Литовсие территории приносят нам небольшой доход!</source>
        <translation>Lietuvas teritorijas mums nes nelielus ienākumus!</translation>
    </message>
    <message>
        <source>Беларусские территории приносят нам небольшую прибыль!</source>
        <translation>Baltkrievijas teritorijas mums nes nelielu peļņu!</translation>
    </message>
    <message>
        <source>Вас вызвали в ООН. В итоге отношения с Россией и США попортились!</source>
        <translation>Jūs tikāt izsaukts uz ANO. Rezultātā attiecības ar Krieviju un ASV pasliktinājās!</translation>
    </message>
    <message>
        <source>ООН</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>Активные участники форума:</source>
        <translation>Foruma aktīvie dalībnieki:</translation>
    </message>
    <message>
        <source>Россия: Наша страна незнает что и думать! Я думаю вы все хорошо осведомлены о ситуации в Прибалтике. Литва, Эстония и что нас больше всего удивило - половина Беларуси оказалось захвачено Латвийской Республикой. Поскольку Беларусь заключила союз с россией(СНГ) =&gt; военные действия(в следующий раз) будут расчитаны, как объявления войны СНГ. Это всё что мы хотели сказать.</source>
        <translation>Krievija: Mūsu valsts nezina, ko domāt! Domāju, jūs visi labi zināt situāciju Baltijā. Lietuvu, Igauniju un, kas mūs pārsteidza visvairāk, pusi Baltkrievijas ir sagrābusi Latvijas Republika. Tā kā Baltkrievija noslēgusi savienību ar Krieviju (NVS) =&gt; turpmāka karadarbība tiks uzskatīta par kara pieteikšanu NVS. Tas ir viss, ko gribējām teikt.</translation>
    </message>
    <message>
        <source>США: Ваши действия нельзя назвать оправданнами, поэтому, мы хотели сказать, что недопустим ещё одной мировой войны и вследствие чего НАТО вынуждено будет атаковать обе воюещие стороны.</source>
        <translation>ASV: Jūsu rīcību nevar saukt par attaisnotu, tāpēc gribam teikt, ka nepieļausim vēl vienu pasaules karu un NATO būs spiesta uzbrukt abām karojošajām pusēm.</translation>
    </message>
    <message>
        <source>Поздравляем!!!</source>
        <translation>Apsveicam!!!</translation>
    </message>
    <message>
        <source>Примите поздравления от ООН!</source>
        <translation>Pieņemiet ANO apsveikumu!</translation>
    </message>
    <message>
        <source>выиграл!!!</source>
        <translation>uzvarēja!!!</translation>
    </message>
    <message>
        <source>Вы вынуждены были уйти в отставку...</source>
        <translation>Jums nācās atkāpties no amata...</translation>
    </message>
    <message>
        <source>продержался у власти</source>
        <translation>noturējās pie varas</translation>
    </message>
    <message numerus="yes">
        <source>год(а)</source>
        <translation>
            <numerusform>gadu</numerusform>
            <numerusform>gadus</numerusform>
            <numerusform>gadu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лет</source>
        <translation>
            <numerusform>gadu</numerusform>
            <numerusform>gadus</numerusform>
            <numerusform>gadu</numerusform>
        </translation>
    </message>
    <message>
        <source>полгода</source>
        <translation>pusgadu</translation>
    </message>
    <message>
        <source>Покинуть игру...</source>
        <translation>Pamest spēli...</translation>
    </message>
    <message>
        <source>Помощь(F1)</source>
        <translation>Palīdzība (F1)</translation>
    </message>
    <message>
        <source>Выбор правитеьства</source>
        <translation>Valdības izvēle</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Punkti</translation>
    </message>
    <message>
        <source>Для того, чтобы выбрать правительство, вам следует в меню карты нажать &quot;Сменить правительство&quot;. Если вы хотите удерживаться у власти с помощью дипломатии, то вам (лучше всего) следует выбрать Демократию, а если войной, то Коммунизм или Неонацизм.</source>
        <translation>Lai izvēlētos valdību, blakus kartei nospiediet „Mainīt valdību”. Ja vēlaties noturēties pie varas ar diplomātiju, vislabāk izvēlēties demokrātiju, bet, ja ar karu, tad komunismu vai neonacismu.</translation>
    </message>
    <message>
        <source>Кол-во войск напрямую зависит от военного положения в стране. Так-что, чем оно выше, тем больше у вас войск! Для того, чтобы направить ваши войска в какуюнибудь страну, вам следует нажать &quot;Война&quot; на карте соответсвующей страны. Помните также, что все бои случайны, т.е. если у вас больше войск это незначит, что вы выиграете.</source>
        <translation>Armijas lielums tieši atkarīgs no valsts militārā spēka: jo tas lielāks, jo lielāka jums armija! Lai nosūtītu armiju uz kādu valsti, kartē uz attiecīgās valsts nospiediet „Karš”. Atcerieties arī, ka visas kaujas ir nejaušas: ja jūsu armija ir lielāka, tas nenozīmē, ka uzvarēsiet.</translation>
    </message>
    <message>
        <source>Для того, чтобы открыть окно Дипломатии необходимо в меню карты найти кнопку &quot;Дипломатия&quot;, потом выбрать флаг страны, с которой вы хотите установить переговоры. Помните, что даже если отношения между гос-ми хватает, чтобы заключить союз, это незначит, что вы его заключите, поскольку введены случайные события с вероятностью гдето 1 к 2-ум. Кстати, до тех пор пока отношения будет слишком мало для заключения того или иного вы даже не сможете предложить стране заключения союза и др.</source>
        <translation>Lai atvērtu diplomātijas logu, blakus kartei nospiediet pogu „Diplomātija”, tad izvēlieties tās valsts karogu, ar kuru vēlaties risināt sarunas. Atcerieties: pat ja attiecības starp valstīm ir pietiekamas savienībai, tas nenozīmē, ka to noslēgsiet, jo ir nejaušība ar varbūtību apmēram 1 pret 2. Turklāt, kamēr attiecības kādam līgumam ir par vājām, jūs valstij pat nevarēsiet piedāvāt savienību u. c.</translation>
    </message>
    <message>
        <source>Очки зависят от заключения союзов, случайных событий в игре (так что иногда читайте сообщения), ваших завоеваний, а также от выбранного вами типа правления(что тоже не мало важно). Очки одобрения нач. примерно по тому же принципу, и когда их становиться больше 150, можете улучшать правительство. Кстати, если простых очков становиться больше 1000 вы выигрываете, а если меньше 0, то, соответственно, проигрываете.</source>
        <translation>Punkti ir atkarīgi no noslēgtajām savienībām, nejaušiem notikumiem spēlē (tāpēc dažreiz palasiet ziņojumus), jūsu iekarojumiem, kā arī no izvēlētās valsts iekārtas (kas arī ir svarīgi). Atbalsta punkti tiek skaitīti līdzīgi, un, kad to ir vairāk par 150, varat uzlabot valdību. Starp citu, ja punktu ir vairāk par 1000, jūs uzvarat, bet, ja mazāk par 0, zaudējat.</translation>
    </message>
    <message>
        <source>Лого компании</source>
        <translation>Uzņēmuma logotips</translation>
    </message>
    <message>
        <source>Студия «Валдара»</source>
        <translation>Studija „Valdara”</translation>
    </message>
    <message>
        <source>© Valdara Studio</source>
        <translation>© Studija „Valdara”</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Autori:</translation>
    </message>
    <message>
        <source>Балтийские игры</source>
        <translation>Baltijas spēles</translation>
    </message>
    <message>
        <source>Baltic Games</source>
        <translation>Baltijas spēles</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Par mums</translation>
    </message>
    <message>
        <source>О нас</source>
        <translation>Par mums</translation>
    </message>
    <message>
        <source>Анна Озола</source>
        <translation>Anna Ozola</translation>
    </message>
    <message>
        <source>Янис Берзиньш</source>
        <translation>Jānis Bērziņš</translation>
    </message>
    <message>
        <source>Марта Калниня</source>
        <translation>Marta Kalniņa</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Kontakti</translation>
    </message>
    <message>
        <source>контакты</source>
        <translation>kontakti</translation>
    </message>
    <message>
        <source>Отставка</source>
        <translation>Atkāpšanās</translation>
    </message>
    <message>
        <source>Война: %1</source>
        <translation>Karš: %1</translation>
    </message>
    <message>
        <source>Месяц:</source>
        <translation>Mēnesis:</translation>
    </message>
    <message>
        <source>Год:</source>
        <translation>Gads:</translation>
    </message>
    <message>
        <source>Сообщения:</source>
        <translation>Ziņojumi:</translation>
    </message>
    <message>
        <source>Армий Латвии:</source>
        <translation>Latvijas armijas:</translation>
    </message>
    <message>
        <source>Армий Эстонии:</source>
        <translation>Igaunijas armijas:</translation>
    </message>
    <message>
        <source>Армий Литвы:</source>
        <translation>Lietuvas armijas:</translation>
    </message>
    <message>
        <source>Армий Беларуси:</source>
        <translation>Baltkrievijas armijas:</translation>
    </message>
    <message>
        <source>Киллер</source>
        <translation>Slepkava</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1» (система сообщает: %2)</source>
        <translation>neizdevās izveidot mapi „%1” (sistēmas ziņojums: %2)</translation>
    </message>
    <message>
        <source>не удалось создать файл в папке «%1» (система сообщает: %2)</source>
        <translation>neizdevās izveidot datni mapē „%1” (sistēmas ziņojums: %2)</translation>
    </message>
    <message>
        <source>не удалось записать «%1» (система сообщает: %2)</source>
        <translation>neizdevās ierakstīt „%1” (sistēmas ziņojums: %2)</translation>
    </message>
    <message>
        <source>игру нельзя записать в «%1»: %2</source>
        <translation>spēli nevar saglabāt datnē „%1”: %2</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>tā nav parasta datne</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>tādas datnes nav</translation>
    </message>
    <message>
        <source>файл слишком велик для сохранённой игры</source>
        <translation>datne ir par lielu saglabātai spēlei</translation>
    </message>
    <message>
        <source>файл не удалось прочитать</source>
        <translation>datni neizdevās nolasīt</translation>
    </message>
    <message>
        <source>«%1» должно быть объектом</source>
        <translation>„%1” jābūt objektam</translation>
    </message>
    <message>
        <source>лишнее поле «%1»</source>
        <translation>lieks lauks „%1”</translation>
    </message>
    <message>
        <source>нет поля «%1»</source>
        <translation>trūkst lauka „%1”</translation>
    </message>
    <message>
        <source>поле «%1» должно быть целым числом</source>
        <translation>laukam „%1” jābūt veselam skaitlim</translation>
    </message>
    <message>
        <source>поле «%1» должно быть true или false</source>
        <translation>laukam „%1” jābūt true vai false</translation>
    </message>
    <message>
        <source>поле «%1» должно быть строкой</source>
        <translation>laukam „%1” jābūt teksta virknei</translation>
    </message>
    <message>
        <source>поле «%1» содержит неизвестное имя</source>
        <translation>laukā „%1” ir nezināms nosaukums</translation>
    </message>
    <message>
        <source>поле «%1» должно быть 0, 1 или 2</source>
        <translation>laukam „%1” jābūt 0, 1 vai 2</translation>
    </message>
    <message>
        <source>поле «%1» должно быть от 1 до 5</source>
        <translation>laukam „%1” jābūt no 1 līdz 5</translation>
    </message>
    <message>
        <source>это не сохранённая игра (нет метки формата «%1»)</source>
        <translation>tā nav saglabāta spēle (nav formāta atzīmes „%1”)</translation>
    </message>
    <message>
        <source>у файла нет номера версии формата</source>
        <translation>datnei nav formāta versijas numura</translation>
    </message>
    <message>
        <source>файл записан более новой версией игры (формат версии %1), эта версия читает версии не новее %2</source>
        <translation>datni ierakstījusi jaunāka spēles versija (formāta versija %1), šī versija lasa versijas līdz %2</translation>
    </message>
    <message>
        <source>неизвестная версия формата файла</source>
        <translation>nezināma datnes formāta versija</translation>
    </message>
    <message>
        <source>файл обрывается на середине: он повреждён или записан не до конца</source>
        <translation>datne beidzas pusē: tā ir bojāta vai nav ierakstīta līdz galam</translation>
    </message>
    <message>
        <source>файл повреждён: это не JSON (ошибка в строке %1)</source>
        <translation>datne ir bojāta: tas nav JSON (kļūda %1. rindā)</translation>
    </message>
    <message>
        <source>стартовое окно должно быть открыто ровно до начала игры</source>
        <translation>sākuma logam jābūt atvērtam tieši līdz spēles sākumam</translation>
    </message>
    <message>
        <source>до начала игры открыто только стартовое окно</source>
        <translation>pirms spēles sākuma atvērts ir tikai sākuma logs</translation>
    </message>
    <message>
        <source>до начала игры заголовок — только название игры</source>
        <translation>pirms spēles sākuma virsraksts ir tikai spēles nosaukums</translation>
    </message>
    <message>
        <source>заголовок главного окна не совпадает с именем игрока</source>
        <translation>galvenā loga virsraksts neatbilst spēlētāja vārdam</translation>
    </message>
    <message>
        <source>главное окно должно быть доступно ровно тогда, когда над ним нет других окон</source>
        <translation>galvenajam logam jābūt pieejamam tieši tad, kad virs tā nav citu logu</translation>
    </message>
    <message>
        <source>над главным окном открыто больше одного окна</source>
        <translation>virs galvenā loga atvērts vairāk nekā viens logs</translation>
    </message>
    <message>
        <source>рядом с окном конца игры может быть открыто только окно ООН или истории</source>
        <translation>blakus spēles beigu logam var būt atvērts tikai ANO vai vēstures logs</translation>
    </message>
    <message>
        <source>окно улучшения открыто без окна правительства</source>
        <translation>uzlabojumu logs atvērts bez valdības loga</translation>
    </message>
    <message>
        <source>окно правительства должно быть недоступно ровно тогда, когда открыто окно улучшения</source>
        <translation>valdības logam jābūt nepieejamam tieši tad, kad atvērts uzlabojumu logs</translation>
    </message>
    <message>
        <source>недоступным бывает только главное окно и окно правительства</source>
        <translation>nepieejams var būt tikai galvenais logs un valdības logs</translation>
    </message>
    <message>
        <source>окно конца игры недоступно ровно тогда, когда над ним открыта история</source>
        <translation>spēles beigu logs ir nepieejams tieši tad, kad virs tā atvērta vēsture</translation>
    </message>
    <message>
        <source>окно победы называет другого игрока</source>
        <translation>uzvaras logā minēts cits spēlētājs</translation>
    </message>
    <message>
        <source>окно отставки называет другого игрока</source>
        <translation>atkāpšanās logā minēts cits spēlētājs</translation>
    </message>
    <message>
        <source>окно боя открыто за уже завоёванную страну</source>
        <translation>kaujas logs atvērts par jau iekarotu valsti</translation>
    </message>
    <message>
        <source>кубики боя показывают не от 1 до 5</source>
        <translation>kaujas kauliņi nerāda skaitli no 1 līdz 5</translation>
    </message>
    <message>
        <source>вызов в ООН записан без трёх завоеваний</source>
        <translation>izsaukums uz ANO ierakstīts bez trim iekarojumiem</translation>
    </message>
    <message>
        <source>число завоеваний не совпадает с завоёванными странами</source>
        <translation>iekarojumu skaits neatbilst iekarotajām valstīm</translation>
    </message>
    <message>
        <source>окно ООН открыто не после третьего завоевания</source>
        <translation>ANO logs atvērts, bet ne pēc trešā iekarojuma</translation>
    </message>
    <message>
        <source>месяц должен быть от 1 до 11</source>
        <translation>mēnesim jābūt no 1 līdz 11</translation>
    </message>
    <message>
        <source>год раньше 2001-го</source>
        <translation>gads ir pirms 2001. gada</translation>
    </message>
    <message>
        <source>кубики хода показывают невозможные числа</source>
        <translation>gājiena kauliņi rāda neiespējamus skaitļus</translation>
    </message>
    <message>
        <source>в окне улучшения отмечен несуществующий вариант</source>
        <translation>uzlabojumu logā atzīmēts neesošs variants</translation>
    </message>
    <message>
        <source>кнопки правительств должны быть выключены ровно тогда, когда выбор закреплён</source>
        <translation>valdību pogām jābūt izslēgtām tieši tad, kad izvēle ir nostiprināta</translation>
    </message>
    <message>
        <source>кнопка улучшения открывает окно без вариантов</source>
        <translation>uzlabojumu poga atver logu bez variantiem</translation>
    </message>
    <message>
        <source>окно улучшения открыто при выключенной кнопке улучшения</source>
        <translation>uzlabojumu logs atvērts, kamēr uzlabojumu poga ir izslēgta</translation>
    </message>
    <message>
        <source>окно отставки называет срок в невозможной форме</source>
        <translation>atkāpšanās logā termiņš norādīts neiespējamā veidā</translation>
    </message>
    <message>
        <source>неизвестная форма правления «%1» в поле «%2»</source>
        <translation>nezināma valsts iekārta „%1” laukā „%2”</translation>
    </message>
    <message>
        <source>неизвестная надпись на кнопке принятия правительства «%1» в поле «%2»</source>
        <translation>nezināms uzraksts „%1” uz valdības pieņemšanas pogas laukā „%2”</translation>
    </message>
    <message>
        <source>неизвестный ответ страны «%1» в поле «%2»</source>
        <translation>nezināma valsts atbilde „%1” laukā „%2”</translation>
    </message>
    <message>
        <source>окно отставки называет срок в невозможной форме: «%1» в поле «%2»</source>
        <translation>atkāpšanās logā termiņš norādīts neiespējamā veidā: „%1” laukā „%2”</translation>
    </message>
    <message>
        <source>страна отвечает о дружбе, которой у неё нет</source>
        <translation>valsts atbild par draudzību, kuras tai nav</translation>
    </message>
    <message>
        <source>прекращение огня и мирный договор всегда отмечены и закрыты</source>
        <translation>pamiers un miera līgums vienmēr ir atzīmēti un slēgti</translation>
    </message>
    <message>
        <source>флажок договора вне 0, 1 и 2</source>
        <translation>līguma rūtiņa nav 0, 1 vai 2</translation>
    </message>
    <message>
        <source>настроение страны вне кубика от 1 до 3</source>
        <translation>valsts noskaņojums nav kauliņa robežās no 1 līdz 3</translation>
    </message>
    <message>
        <source>одно из чисел игры больше миллиарда по модулю</source>
        <translation>kāds no spēles skaitļiem pēc moduļa pārsniedz miljardu</translation>
    </message>
    <message>
        <source>имя игрока длиннее 65536 байт</source>
        <translation>spēlētāja vārds ir garāks par 65536 baitiem</translation>
    </message>
    <message>
        <source>один из текстов игры длиннее 65536 байт</source>
        <translation>kāds no spēles tekstiem ir garāks par 65536 baitiem</translation>
    </message>
    <message>
        <source>ни в одном открытом окне нет кнопки, которая продолжает игру</source>
        <translation>nevienā atvērtā logā nav pogas, kas turpina spēli</translation>
    </message>
    <message>
        <source>valdara: нечего продолжать: %1</source>
        <translation>valdara: nav ko turpināt: %1</translation>
    </message>
    <message>
        <source>Нечего продолжать: %1. Начните новую игру.</source>
        <translation>Nav ko turpināt: %1. Sāciet jaunu spēli.</translation>
    </message>
    <message>
        <source>автосохранения нет</source>
        <translation>automātiskās saglabāšanas nav</translation>
    </message>
    <message>
        <source>Valdara v2.0 — пошаговая игра: правьте Латвией с 2001 года.</source>
        <translation>Valdara v2.0 ir gājienu spēle: pārvaldiet Latviju no 2001. gada.</translation>
    </message>
    <message>
        <source>Продолжить незаконченную игру из автосохранения, без стартового окна.</source>
        <translation>Turpināt nepabeigto spēli no automātiskās saglabāšanas, bez sākuma loga.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>datne</translation>
    </message>
    <message>
        <source>Открыть сохранённую игру (.valdara).</source>
        <translation>Atvērt saglabātu spēli (.valdara).</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Parāda šo palīdzību.</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[datne]</translation>
    </message>
    <message>
        <source>Справка: valdara --help</source>
        <translation>Palīdzība: valdara --help</translation>
    </message>
    <message>
        <source>можно открыть только один файл</source>
        <translation>var atvērt tikai vienu datni</translation>
    </message>
    <message>
        <source>игра записана без журнала ходов: её не повторить</source>
        <translation>spēle saglabāta bez gājienu žurnāla: to nevar atskaņot</translation>
    </message>
    <message>
        <source>Показать сохранённую игру ход за ходом, по ходу в секунду: пробел — пауза, → — следующий ход.</source>
        <translation>Atskaņot saglabātu spēli gājienu pa gājienam, gājienu sekundē: atstarpe — pauze, → — nākamais gājiens.</translation>
    </message>
    <message>
        <source>--replay нельзя указать вместе с --continue или файлом</source>
        <translation>--replay nevar norādīt kopā ar --continue vai datni</translation>
    </message>
    <message>
        <source> — повтор остановлен: ход %1 журнала в этой игре не сделать</source>
        <translation> — atskaņošana apturēta: žurnāla gājienu %1 šajā spēlē nevar izdarīt</translation>
    </message>
    <message>
        <source> — повтор окончен (ход %1 из %2), но в файле игра пришла к другому</source>
        <translation> — atskaņošana beigusies (gājiens %1 no %2); datnē spēle beidzas citādi</translation>
    </message>
    <message>
        <source> — повтор окончен (ход %1 из %2)</source>
        <translation> — atskaņošana beigusies (gājiens %1 no %2)</translation>
    </message>
    <message>
        <source> — пауза: ход %1 из %2 (пробел — дальше, → — шаг)</source>
        <translation> — pauze: gājiens %1 no %2 (atstarpe — turpināt, → — solis)</translation>
    </message>
    <message>
        <source> — повтор: ход %1 из %2</source>
        <translation> — atskaņošana: gājiens %1 no %2</translation>
    </message>
    <message>
        <source>--continue и файл нельзя указать вместе</source>
        <translation>--continue un datni nevar norādīt kopā</translation>
    </message>
    <message>
        <source>valdara: автосохранение не удалось: %1</source>
        <translation>valdara: automātiskā saglabāšana neizdevās: %1</translation>
    </message>
    <message>
        <source>Игра не сохранилась автоматически: %1. Сохраните её через «Файл» → «Сохранить игру...».</source>
        <translation>Spēle netika saglabāta automātiski: %1. Saglabājiet to ar „Datne” → „Saglabāt spēli...”.</translation>
    </message>
    <message>
        <source>Игра не сохранена: %1.</source>
        <translation>Spēle nav saglabāta: %1.</translation>
    </message>
    <message>
        <source>Не удалось открыть «%1»: %2.</source>
        <translation>Neizdevās atvērt „%1”: %2.</translation>
    </message>
    <message>
        <source>Язык / Language / Valoda</source>
        <translation>Язык / Language / Valoda</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Язык игры на этот запуск: ru (русский), en (английский) или lv (латышский).</source>
        <translation>Spēles valoda šai palaišanas reizei: ru (krievu), en (angļu) vai lv (latviešu).</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>valoda</translation>
    </message>
    <message>
        <source>неизвестный язык «%1»: можно ru, en или lv</source>
        <translation>nezināma valoda „%1”: var norādīt ru, en vai lv</translation>
    </message>
    <message>
        <source>поле «%1» вне допустимых пределов</source>
        <translation>lauks „%1” ir ārpus pieļaujamām robežām</translation>
    </message>
    <message>
        <source>«%1» должно быть списком</source>
        <translation>„%1” jābūt sarakstam</translation>
    </message>
    <message>
        <source>поле «%1» должно быть списком</source>
        <translation>laukam „%1” jābūt sarakstam</translation>
    </message>
    <message>
        <source>одно из чисел истории больше миллиарда по модулю</source>
        <translation>kāds no vēstures skaitļiem pēc moduļa pārsniedz miljardu</translation>
    </message>
    <message>
        <source>ход истории вне календаря игры</source>
        <translation>vēstures gājiens ir ārpus spēles kalendāra</translation>
    </message>
    <message>
        <source>ход истории с неизвестной формой правления или событием</source>
        <translation>vēstures gājienā ir nezināma valsts iekārta vai notikums</translation>
    </message>
    <message>
        <source>записи истории не по порядку</source>
        <translation>vēstures ieraksti nav pēc kārtas</translation>
    </message>
    <message>
        <source>записи хода в истории не сходятся с изменением очков</source>
        <translation>gājiena ieraksti vēsturē nesakrīt ar punktu izmaiņu</translation>
    </message>
    <message>
        <source>запись истории называет то, чего нет в игре</source>
        <translation>vēstures ierakstā minēts kaut kas, kā spēlē nav</translation>
    </message>
    <message>
        <source>запись истории о договоре без правила</source>
        <translation>vēstures ierakstā minēts līgums bez noteikuma</translation>
    </message>
    <message>
        <source>Каждый ход</source>
        <translation>Katrs gājiens</translation>
    </message>
    <message>
        <source>Оценки работы правительства</source>
        <translation>Valdības darba vērtējumi</translation>
    </message>
    <message>
        <source>Работа оппозиции</source>
        <translation>Opozīcija</translation>
    </message>
    <message>
        <source>В Польше поймали вашего шпиона</source>
        <translation>Polijā notverts jūsu spiegs</translation>
    </message>
    <message>
        <source>Беспорядки в правительстве</source>
        <translation>Nekārtības valdībā</translation>
    </message>
    <message>
        <source>В ООН отношение к вам заметно улучшилось</source>
        <translation>ANO attieksme pret jums manāmi uzlabojās</translation>
    </message>
    <message>
        <source>Вам удаётся временно ликвидировать оппозицию</source>
        <translation>Jums izdodas uz laiku likvidēt opozīciju</translation>
    </message>
    <message>
        <source>Ваш визит в Беларусь</source>
        <translation>Jūsu vizīte Baltkrievijā</translation>
    </message>
    <message>
        <source>Доход с земель: %1</source>
        <translation>Ienākumi no zemēm: %1</translation>
    </message>
    <message>
        <source>Улучшение правительства: %1</source>
        <translation>Valdības uzlabojums: %1</translation>
    </message>
    <message>
        <source>%1: «%2» — согласие</source>
        <translation>%1: „%2” — piekrita</translation>
    </message>
    <message>
        <source>%1: «%2» — отказ</source>
        <translation>%1: „%2” — atteica</translation>
    </message>
    <message>
        <source>Завоевание: %1</source>
        <translation>Iekarojums: %1</translation>
    </message>
    <message>
        <source>Поражение в бою: %1</source>
        <translation>Zaudēta kauja: %1</translation>
    </message>
    <message>
        <source>Вызов в ООН</source>
        <translation>Izsaukums uz ANO</translation>
    </message>
    <message>
        <source>Оценка одобрения</source>
        <translation>Atbalsts</translation>
    </message>
    <message>
        <source>Очки за ход %1: %2 → %3 (%4)</source>
        <translation>Punkti gājienā %1: %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>Военное положение</source>
        <translation>Militārais spēks</translation>
    </message>
    <message>
        <source>Счастье граждан</source>
        <translation>Laime</translation>
    </message>
    <message>
        <source>Богатства страны</source>
        <translation>Valsts bagātība</translation>
    </message>
    <message>
        <source>дипломатия</source>
        <translation>diplomātija</translation>
    </message>
    <message>
        <source>войска</source>
        <translation>armija</translation>
    </message>
    <message>
        <source>счастье</source>
        <translation>laime</translation>
    </message>
    <message>
        <source>образование</source>
        <translation>izglītība</translation>
    </message>
    <message>
        <source>богатство</source>
        <translation>bagātība</translation>
    </message>
    <message>
        <source>Победа!</source>
        <translation>Uzvara!</translation>
    </message>
    <message>
        <source>Конец срока</source>
        <translation>Termiņa beigas</translation>
    </message>
    <message>
        <source>Низко: %1</source>
        <translation>Zems: %1</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Gājiens</translation>
    </message>
    <message>
        <source>Изменение</source>
        <translation>Izmaiņa</translation>
    </message>
    <message>
        <source>Правительство</source>
        <translation>Valdība</translation>
    </message>
    <message>
        <source>Откуда очки</source>
        <translation>Punktu avoti</translation>
    </message>
    <message>
        <source>Предупреждения и итоги</source>
        <translation>Brīdinājumi un iznākumi</translation>
    </message>
    <message>
        <source>История</source>
        <translation>Vēsture</translation>
    </message>
    <message>
        <source>История вашего правления</source>
        <translation>Jūsu valdīšanas vēsture</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Gājieni</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Saglabāt...</translation>
    </message>
    <message>
        <source>Сохранит график как картинку PNG и таблицу как файл CSV.</source>
        <translation>Saglabās grafiku kā PNG attēlu un tabulu kā CSV datni.</translation>
    </message>
    <message>
        <source>График недоступен. Таблица ниже показывает те же ходы.</source>
        <translation>Grafiks nav pieejams. Tabula zemāk rāda tos pašus gājienus.</translation>
    </message>
    <message>
        <source>График недоступен: ни картинка, ни таблица не записаны.</source>
        <translation>Grafiks nav pieejams: ne attēls, ne tabula nav saglabāti.</translation>
    </message>
    <message>
        <source>События</source>
        <translation>Notikumi</translation>
    </message>
    <message>
        <source>0: отставка</source>
        <translation>0: atkāpšanās</translation>
    </message>
    <message>
        <source>1000: победа</source>
        <translation>1000: uzvara</translation>
    </message>
    <message>
        <source>Не удалось записать таблицу «%1»: %2.</source>
        <translation>Neizdevās ierakstīt tabulu „%1” (sistēmas ziņojums: %2).</translation>
    </message>
    <message>
        <source>Сохранить историю</source>
        <translation>Saglabāt vēsturi</translation>
    </message>
    <message>
        <source>Картинка PNG и таблица CSV (*.png)</source>
        <translation>PNG attēls un CSV tabula (*.png)</translation>
    </message>
    <message>
        <source>История Valdara.png</source>
        <translation>Valdara vēsture.png</translation>
    </message>
    <message>
        <source>История...</source>
        <translation>Vēsture...</translation>
    </message>
    <message>
        <source>График истории</source>
        <translation>Vēstures grafiks</translation>
    </message>
    <message>
        <source>Начало: %1 очков</source>
        <translation>Sākums: %1 punkti</translation>
    </message>
    <message>
        <source>Ход %1: %2</source>
        <translation>Gājiens %1: %2</translation>
    </message>
    <message>
        <source>Ходов ещё не было: после первого хода здесь появятся линии.</source>
        <translation>Gājienu vēl nav bijis: līnijas šeit parādīsies pēc pirmā gājiena.</translation>
    </message>
    <message>
        <source>Очки, работа оппозиции, оценка одобрения и войска по ходам на одной оси; те же числа в таблице ниже.</source>
        <translation>Punkti, opozīcija, atbalsts un armija pa gājieniem uz vienas ass; tie paši skaitļi ir tabulā zemāk.</translation>
    </message>
    <message>
        <source>Смена правительства на: %1</source>
        <translation>Valdības maiņa uz: %1</translation>
    </message>
    <message>
        <source>…и ещё %1: в окне «История» (F8)</source>
        <translation>…un vēl %1: logā „Vēsture” (F8)</translation>
    </message>
    <message>
        <source>Месяцы</source>
        <translation>Mēneši</translation>
    </message>
    <message>
        <source>Tab переходит между графиком, таблицей и кнопками; Escape или «ОК» закрывает окно.</source>
        <translation>Tab pārvietojas starp grafiku, tabulu un pogām; Escape vai „Labi” aizver logu.</translation>
    </message>
    <message>
        <source>&amp;ОК</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>Закрывает окно (Escape).</source>
        <translation>Aizver logu (Escape).</translation>
    </message>
    <message>
        <source>Изменить размер окна</source>
        <translation>Mainīt loga izmēru</translation>
    </message>
    <message>
        <source>Ходов ещё не было.</source>
        <translation>Gājienu vēl nav bijis.</translation>
    </message>
    <message>
        <source>Не удалось записать картинку «%1»: %2.</source>
        <translation>Neizdevās ierakstīt attēlu „%1”: %2.</translation>
    </message>
    <message>
        <source>Уже есть: %1. Заменить?</source>
        <translation>Jau ir: %1. Aizstāt?</translation>
    </message>
    <message>
        <source>номер версии формата должен быть целым числом</source>
        <translation>formāta versijas numuram jābūt veselam skaitlim</translation>
    </message>
    <message>
        <source>файл повреждён: значения вложены глубже %1 уровней</source>
        <translation>datne ir bojāta: vērtības ir ieliktas dziļāk par %1 līmeņiem</translation>
    </message>
    <message>
        <source>поле «%1» встречается дважды</source>
        <translation>lauks „%1” ir divreiz</translation>
    </message>
    <message>
        <source>файл пуст: в нём нет сохранённой игры</source>
        <translation>datne ir tukša: tajā nav saglabātas spēles</translation>
    </message>
    <message>
        <source>файл повреждён: в нём нулевой байт (строка %1)</source>
        <translation>datne ir bojāta: tajā ir nulles baits (%1. rinda)</translation>
    </message>
    <message>
        <source>игра в файле ведётся на языке «%1», которого в этой игре нет</source>
        <translation>spēle datnē notiek valodā „%1”, kuras šajā spēlē nav</translation>
    </message>
    <message>
        <source>в «%1» бросок не из граней кубика</source>
        <translation>„%1” ir metiens, kas nav kauliņa skaldne</translation>
    </message>
    <message>
        <source>начало журнала — не игра: %1</source>
        <translation>žurnāla sākums nav spēle: %1</translation>
    </message>
    <message>
        <source>ход %1 журнала в этой игре не сделать</source>
        <translation>žurnāla gājienu %1 šajā spēlē nevar izdarīt</translation>
    </message>
    <message>
        <source>игра расходится со своим журналом на ходе %1: в истории ходов</source>
        <translation>spēle atšķiras no sava žurnāla pie gājiena %1: gājienu vēsturē</translation>
    </message>
    <message>
        <source>игра расходится со своим журналом до первого хода: поле «%1»</source>
        <translation>spēle atšķiras no sava žurnāla jau pirms pirmā gājiena: lauks „%1”</translation>
    </message>
    <message>
        <source>игра расходится со своим журналом на ходе %1: поле «%2»</source>
        <translation>spēle atšķiras no sava žurnāla pie gājiena %1: lauks „%2”</translation>
    </message>
    <message>
        <source>игра в файле слишком велика: записанная заново, она не оставит места для следующих ходов</source>
        <translation>spēle datnē ir pārāk liela: ierakstīta no jauna, tā neatstātu vietu nākamajiem gājieniem</translation>
    </message>
    <message>
        <source>игру нельзя записать в «%1»: она больше 4 МБ, такой файл игра не прочтёт</source>
        <translation>spēli nevar ierakstīt „%1”: tā ir lielāka par 4 MB, un tādu datni spēle nenolasītu</translation>
    </message>
    <message>
        <source>в имени игрока есть управляющие символы</source>
        <translation>spēlētāja vārdā ir vadības rakstzīmes</translation>
    </message>
    <message>
        <source>очки игры не сходятся с историей ходов: в истории их другое число</source>
        <translation>spēles punkti nesakrīt ar gājienu vēsturi: vēsturē ir cits skaitlis</translation>
    </message>
    <message>
        <source>дата игры не сходится с последним ходом истории</source>
        <translation>spēles datums nesakrīt ar pēdējo vēstures gājienu</translation>
    </message>
    <message>
        <source>ходы истории идут не по календарю</source>
        <translation>vēstures gājieni neseko kalendāram</translation>
    </message>
    <message>
        <source>одно из чисел игры больше миллиона по модулю: до такого игра не доходит</source>
        <translation>kāds no spēles skaitļiem pēc moduļa ir lielāks par miljonu: līdz tādam spēle nenonāk</translation>
    </message>
    <message>
        <source>в открытом бою у нас отрицательное число армий</source>
        <translation>atklātā kaujā mums ir negatīvs armiju skaits</translation>
    </message>
    <message>
        <source>valdara: игра уже запущена, её окно выведено вперёд; вторая копия не начинается, чтобы не записать одну игру поверх другой</source>
        <translation>valdara: spēle jau darbojas, un tās logs ir izvirzīts priekšplānā; otra kopija nesākas, lai viena spēle netiktu ierakstīta pāri otrai</translation>
    </message>
    <message>
        <source>Игра не сохранилась автоматически: %1. Если выйти сейчас, последние ходы пропадут.</source>
        <translation>Spēle netika saglabāta automātiski: %1. Ja iziesiet tagad, pēdējie gājieni zudīs.</translation>
    </message>
    <message>
        <source>Выйти без сохранения</source>
        <translation>Iziet nesaglabājot</translation>
    </message>
    <message>
        <source>Остаться в игре</source>
        <translation>Palikt spēlē</translation>
    </message>
    <message>
        <source>Игра не сохранена</source>
        <translation>Spēle nav saglabāta</translation>
    </message>
    <message>
        <source>игра в автосохранении ещё не начата</source>
        <translation>automātiski saglabātā spēle vēl nav sākta</translation>
    </message>
</context>
</TS>
